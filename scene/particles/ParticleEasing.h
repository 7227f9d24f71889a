#pragma once

#include <string_view>

namespace Quillane::Player::Particles {

// The value at time t of a change from b by c over a span d.
using EasingFunction = float (*)(float t, float b, float c, float d);

// Robert Penner's easing equations in single precision, by the names the bundle files
// use ("easeInQuad", "easeOutBounce", ...). A span of 0 or less is over at once and gives
// the end value b + c; an elastic change of 0 gives b (asin(0/0) would make it NaN).
class ParticleEasing {
public:
    // The function of that name; "linear", an unknown name and an empty one give linear.
    static EasingFunction ByName(std::string_view name);
    static float Linear(float t, float b, float c, float d);
};

}  // namespace Quillane::Player::Particles
