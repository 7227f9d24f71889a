#pragma once

#include "host/Color.h"

namespace Quillane::Player {

// The colour and saturation of an object or a layer, with the bases a timed change starts
// from. The scene changes them through its tint operations, which also apply them.
class Tint {
public:
    Host::Color Colour() const { return colour_; }
    Host::Color BaseColour() const { return baseColour_; }
    float Saturation() const { return saturation_; }
    float BaseSaturation() const { return baseSaturation_; }

    // At once: the values and their bases.
    void Set(Host::Color colour, float saturation);
    // A timed change at progress t (clamped to 0..1) from the bases towards the targets; the
    // bases stay until the change settles with Set.
    void Step(Host::Color colour, float saturation, float t);

    static Host::Color Towards(Host::Color from, Host::Color to, float t);
    static float Towards(float from, float to, float t);

private:
    Host::Color colour_ = Host::Color::White();
    Host::Color baseColour_ = Host::Color::White();
    float saturation_ = 1.0f;
    float baseSaturation_ = 1.0f;
};

}  // namespace Quillane::Player
