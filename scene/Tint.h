#pragma once

#include "host/Color.h"
#include "runtime/Clamp01.h"

namespace Quillane::Player {

// A timed colour change of an object or a layer at progress t (clamped to 0..1): from
// the base colour towards (r, g, b, 1), and from the base saturation towards the target.
struct Tint {
    static Host::Color Colour(Host::Color from, float r, float g, float b, float t) {
        const float k = Clamp01(t);
        return {from.r + (r - from.r) * k, from.g + (g - from.g) * k, from.b + (b - from.b) * k,
                from.a + (1 - from.a) * k};
    }
    static float Saturation(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
};

}  // namespace Quillane::Player
