/*
 * Turns a progress t into an eased value, running from 0 at t = 0 to 1 at t = 1. The expo and
 * elastic curves may miss an end by up to about 1/1024: ExpoIn gives 2^-10 at t = 0. Only Pop
 * clamps t; the others extrapolate, so Linear returns 1.2 for 1.2.
 */
#include "runtime/Easing.h"

#include "runtime/Clamp01.h"

#include <cmath>

namespace Quillane::Player {
namespace {

constexpr float Pi = 3.1415927f;

// Sine of the elastic curves: period 0.3 with a quarter-period phase shift.
float ElasticWave(float u) {
    // At u = 0 the sine is -1, which makes ElasticOut start at -1 + 1 = 0 and ElasticIn end at 1.
    return std::sin((u - 0.075f) * 2.0f * Pi / 0.3f);
}

}  // namespace

// Four parabolas that meet at height 1; the later three bottom out at 0.75, 0.9375 and 0.984375.
// For example, x = 0.54545456 gives u = 0 and so 0.75.
float EaseOutBounce(float x) {
    constexpr float factor = 7.5625f;
    if (x < 0.36363637f) return factor * x * x;
    if (x < 0.72727275f) {
        const float u = x - 0.54545456f;
        return factor * u * u + 0.75f;
    }
    if (x < 0.90909094f) {
        const float u = x - 0.8181818f;
        return factor * u * u + 0.9375f;
    }
    const float u = x - 0.95454544f;
    return factor * u * u + 0.984375f;
}

float ApplyEasing(Easing easing, float t) {
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::QuadIn: return t * t;
        case Easing::QuadOut: return (2.0f - t) * t;
        case Easing::QuadInOut: return t < 0.5f ? 2.0f * t * t : (4.0f - 2.0f * t) * t - 1.0f;
        case Easing::CubicIn: return t * t * t;
        case Easing::CubicOut: {
            const float u = t - 1.0f;
            return u * u * u + 1.0f;
        }
        case Easing::CubicInOut: {
            if (t < 0.5f) return 4.0f * t * t * t;
            const float u = t - 1.0f;
            return 4.0f * u * u * u + 1.0f;
        }
        case Easing::ExpoIn: return std::exp2(10.0f * (t - 1.0f));
        case Easing::ExpoOut: return 1.0f - std::exp2(-10.0f * t);
        case Easing::ExpoInOut: {
            const float u = 2.0f * t - 1.0f;
            return t < 0.5f ? 0.5f * std::exp2(10.0f * u) : 0.5f * (2.0f - std::exp2(-10.0f * u));
        }
        // Dips below 0 before it rises: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088.
        // BackOut mirrors this and overshoots 1.
        case Easing::BackIn: return t * t * (2.70158f * t - 1.70158f);
        case Easing::BackOut: {
            const float u = t - 1.0f;
            return u * u * (2.70158f * u + 1.70158f) + 1.0f;
        }
        case Easing::BackInOut: {
            const float v = 2.0f * t;
            if (v > 1.0f) {
                const float w = v - 2.0f;
                return 0.5f * (w * w * (3.5949094f * w + 2.5949094f) + 2.0f);
            }
            return 0.5f * v * v * (3.5949094f * v - 2.5949094f);
        }
        case Easing::SineIn: return 1.0f - std::cos(Pi * t / 2.0f);
        case Easing::SineOut: return std::sin(Pi * t / 2.0f);
        case Easing::SineInOut: return -0.5f * (std::cos(Pi * t) - 1.0f);
        case Easing::ElasticIn: {
            const float u = t - 1.0f;
            return -std::exp2(10.0f * u) * ElasticWave(u);
        }
        case Easing::ElasticOut: return std::exp2(-10.0f * t) * ElasticWave(t) + 1.0f;
        case Easing::ElasticInOut: {
            // u runs from -1 to 1, and both branches give 0.5 at u = 0, so the halves join without
            // a step.
            const float u = 2.0f * t - 1.0f;
            if (u < 0.0f) return -0.5f * std::exp2(10.0f * u) * ElasticWave(u);
            return 0.5f * std::exp2(-10.0f * u) * ElasticWave(u) + 1.0f;
        }
        case Easing::BounceIn: return 1.0f - EaseOutBounce(1.0f - t);
        case Easing::BounceOut: return EaseOutBounce(t);
        case Easing::BounceInOut:
            return t < 0.5f ? 0.5f * (1.0f - EaseOutBounce(1.0f - 2.0f * t))
                            : 0.5f * EaseOutBounce(2.0f * t - 1.0f) + 0.5f;
        case Easing::Pop: {
            // Without the clamp, a t above 1 would make 1 - c negative, and pow with exponent 2.2
            // would return NaN.
            const float c = Clamp01(t);
            return (1.0f + 1.2f * (1.0f - c)) *
                   (c + std::sin(Pi * c * (2.5f * c * c * c + 0.2f)) * std::pow(1.0f - c, 2.2f));
        }
    }
    // Reached only by a number outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace Quillane::Player
