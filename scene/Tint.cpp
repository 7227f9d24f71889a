#include "scene/Tint.h"

#include "runtime/Clamp01.h"

namespace Quillane::Player {

void Tint::Set(Host::Color colour, float saturation) {
    colour_ = baseColour_ = colour;
    saturation_ = baseSaturation_ = saturation;
}

void Tint::Step(Host::Color colour, float saturation, float t) {
    colour_ = Towards(baseColour_, colour, t);
    saturation_ = Towards(baseSaturation_, saturation, t);
}

Host::Color Tint::Towards(Host::Color from, Host::Color to, float t) {
    const float k = Clamp01(t);
    return {from.r + (to.r - from.r) * k, from.g + (to.g - from.g) * k, from.b + (to.b - from.b) * k,
            from.a + (to.a - from.a) * k};
}

float Tint::Towards(float from, float to, float t) {
    return from + (to - from) * Clamp01(t);
}

}  // namespace Quillane::Player
