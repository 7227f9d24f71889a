/*
 * Turns elapsed time into eased values: a curve is a plain function of the time t, the start b,
 * the change c and the span d, and keeps no state. The raw curves divide by d without checking it,
 * so callers outside reach them only through Spanned, which answers a span that is not positive
 * before the curve runs. ParticleEasing::ByName looks a name up in the table of wrapped curves.
 * Time is not clamped to 0..d; beyond the span the formulas simply run on.
 */
#include "scene/particles/ParticleEasing.h"

#include <array>
#include <cmath>
#include <utility>

namespace Quillane::Player::Particles {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

float Pow2(float exponent) {
    return std::pow(2.0f, exponent);
}

float InQuad(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u + b;
}
float OutQuad(float t, float b, float c, float d) {
    const float u = t / d;
    return -c * u * (u - 2) + b;
}
// v runs from 0 to 2, one unit for each half, and both halves give c / 2 at v = 1. With b = 0, c =
// 8 and d = 4, t = 3 gives v = 1.5 and -4 * (0.5 * -1.5 - 1) = 7.
float InOutQuad(float t, float b, float c, float d) {
    const float v = 2 * t / d;
    if (v < 1) return c / 2 * v * v + b;
    return -c / 2 * ((v - 1) * (v - 3) - 1) + b;
}
float InCubic(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u + b;
}
float OutCubic(float t, float b, float c, float d) {
    // w runs from -1 to 0, so the curve is measured back from its end: halfway, w = -0.5 and c *
    // (-0.125 + 1) is 0.875 c.
    const float w = t / d - 1;
    return c * (w * w * w + 1) + b;
}
float InOutCubic(float t, float b, float c, float d) {
    const float v = 2 * t / d;
    if (v < 1) return c / 2 * v * v * v + b;
    const float w = v - 2;
    return c / 2 * (w * w * w + 2) + b;
}
float InQuart(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u + b;
}
float OutQuart(float t, float b, float c, float d) {
    const float w = t / d - 1;
    // An even power loses the sign of w, hence -c and - 1 here where the odd powers of OutCubic
    // and OutQuint take c and + 1.
    return -c * (w * w * w * w - 1) + b;
}
float InOutQuart(float t, float b, float c, float d) {
    const float v = 2 * t / d;
    if (v < 1) return c / 2 * v * v * v * v + b;
    const float w = v - 2;
    return -c / 2 * (w * w * w * w - 2) + b;
}
float InQuint(float t, float b, float c, float d) {
    const float u = t / d;
    return c * u * u * u * u * u + b;
}
float OutQuint(float t, float b, float c, float d) {
    const float w = t / d - 1;
    return c * (w * w * w * w * w + 1) + b;
}
float InOutQuint(float t, float b, float c, float d) {
    const float v = 2 * t / d;
    if (v < 1) return c / 2 * v * v * v * v * v + b;
    const float w = v - 2;
    return c / 2 * (w * w * w * w * w + 2) + b;
}
float InSine(float t, float b, float c, float d) {
    return -c * std::cos(t / d * (kPi / 2)) + c + b;
}
float OutSine(float t, float b, float c, float d) {
    return c * std::sin(t / d * (kPi / 2)) + b;
}
float InOutSine(float t, float b, float c, float d) {
    return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
}
float InExpo(float t, float b, float c, float d) {
    // The power never reaches 0: at t = 0 it would still add c / 1024, so the start is answered
    // exactly.
    if (t == 0) return b;
    return c * Pow2(10 * (t / d - 1)) + b;
}
float OutExpo(float t, float b, float c, float d) {
    // Without this the end would fall short of b + c by c / 1024.
    if (t == d) return b + c;
    return c * (1 - Pow2(-10 * t / d)) + b;
}
float InOutExpo(float t, float b, float c, float d) {
    if (t == 0) return b;
    if (t == d) return b + c;
    const float v = 2 * t / d;
    if (v < 1) return c / 2 * Pow2(10 * (v - 1)) + b;
    return c / 2 * (2 - Pow2(-10 * (v - 1))) + b;
}
float InCirc(float t, float b, float c, float d) {
    // Past the end, 1 - u * u is negative and the root gives NaN.
    const float u = t / d;
    return -c * (std::sqrt(1 - u * u) - 1) + b;
}
float OutCirc(float t, float b, float c, float d) {
    const float w = t / d - 1;
    return c * std::sqrt(1 - w * w) + b;
}
float InOutCirc(float t, float b, float c, float d) {
    const float v = 2 * t / d;
    if (v < 1) return -c / 2 * (std::sqrt(1 - v * v) - 1) + b;
    const float w = v - 2;
    return c / 2 * (std::sqrt(1 - w * w) + 1) + b;
}
// The phase shift of the elastic curves; c is not 0.
float ElasticShift(float c, float p) {
    // Both branches come to a quarter of the period: c / c is 1, asin(1) is pi / 2, and p / kTwoPi
    // * pi / 2 is p / 4. A c of 0 would divide 0 by 0, so the callers return before this.
    return c < std::fabs(c) ? p / 4 : p / kTwoPi * std::asin(c / c);
}
float InElastic(float t, float b, float c, float d) {
    if (t == 0 || c == 0) return b;
    const float u = t / d;
    if (u == 1) return b + c;
    const float p = d * 0.3f;
    const float s = ElasticShift(c, p);
    // w rises from -1 to 0, so the swing grows from c / 1024 to its full size at the end.
    const float w = u - 1;
    return -(c * Pow2(10 * w) * std::sin((w * d - s) * kTwoPi / p)) + b;
}
float OutElastic(float t, float b, float c, float d) {
    if (t == 0 || c == 0) return b;
    const float u = t / d;
    if (u == 1) return b + c;
    const float p = d * 0.3f;
    const float s = ElasticShift(c, p);
    return c * Pow2(-10 * u) * std::sin((u * d - s) * kTwoPi / p) + c + b;
}
float InOutElastic(float t, float b, float c, float d) {
    if (t == 0 || c == 0) return b;
    const float v = 2 * t / d;
    if (v == 2) return b + c;
    const float p = d * 0.45f;
    const float s = ElasticShift(c, p);
    // The halves meet at v = 1: w is 0 and the sine is -1, so the first gives 0.5 c and the second
    // -0.5 c + c.
    const float w = v - 1;
    if (v < 1) return -0.5f * (c * Pow2(10 * w) * std::sin((w * d - s) * kTwoPi / p)) + b;
    return c * Pow2(-10 * w) * std::sin((w * d - s) * kTwoPi / p) * 0.5f + c + b;
}
float InBack(float t, float b, float c, float d) {
    const float u = t / d;
    // The two factors differ by 1, which brings u = 1 to c. Below a u of about 0.63 the bracket is
    // negative and the value dips behind b: at u = 0.5 it is about -0.088 c.
    return c * u * u * (2.70158f * u - 1.70158f) + b;
}
float OutBack(float t, float b, float c, float d) {
    const float w = t / d - 1;
    return c * (w * w * (2.70158f * w + 1.70158f) + 1) + b;
}
float InOutBack(float t, float b, float c, float d) {
    const float v = 2 * t / d;
    if (v < 1) return c / 2 * (v * v * (3.5949094f * v - 2.5949094f)) + b;
    const float w = v - 2;
    return c / 2 * (w * w * (3.5949094f * w + 2.5949094f) + 2) + b;
}
// Four arcs of one parabola, each with u shifted to its own lowest point. At u = 0.5 the second
// applies: u becomes about -0.0455 and the result about 0.766 c. The tests must stay in ascending
// order, as each relies on the earlier ones having failed.
float OutBounce(float t, float b, float c, float d) {
    float u = t / d;
    if (u < 0.36363637f) return c * (7.5625f * u * u) + b;
    if (u < 0.72727275f) {
        u -= 0.54545456f;
        return c * (7.5625f * u * u + 0.75f) + b;
    }
    if (u < 0.90909094f) {
        u -= 0.8181818f;
        return c * (7.5625f * u * u + 0.9375f) + b;
    }
    u -= 0.95454544f;
    return c * (7.5625f * u * u + 0.984375f) + b;
}
float InBounce(float t, float b, float c, float d) {
    // OutBounce run backwards and taken from the end; it gets 0 as its start so that b is added
    // only once.
    return c - OutBounce(d - t, 0, c, d) + b;
}
float InOutBounce(float t, float b, float c, float d) {
    if (t < d / 2) return (c - OutBounce(d - 2 * t, 0, c, d)) * 0.5f + b;
    return OutBounce(2 * t - d, 0, c, d) * 0.5f + c * 0.5f + b;
}

float RawLinear(float t, float b, float c, float d) {
    return c * (t / d) + b;
}

// A span of nothing is already over.
template <EasingFunction F>
float Spanned(float t, float b, float c, float d) {
    // Written as a negation so that a NaN span ends here too.
    if (!(d > 0)) return b + c;
    return F(t, b, c, d);
}

using Entry = std::pair<std::string_view, EasingFunction>;
// Names match exactly, case included. Keep the size equal to the number of entries: a spare slot
// would hold an empty name with a null function, and ByName("") would return that null instead of
// linear.
constexpr std::array<Entry, 31> kTable{{
    {"linear", &Spanned<RawLinear>},
    {"easeInQuad", &Spanned<InQuad>},
    {"easeOutQuad", &Spanned<OutQuad>},
    {"easeInOutQuad", &Spanned<InOutQuad>},
    {"easeInCubic", &Spanned<InCubic>},
    {"easeOutCubic", &Spanned<OutCubic>},
    {"easeInOutCubic", &Spanned<InOutCubic>},
    {"easeInQuart", &Spanned<InQuart>},
    {"easeOutQuart", &Spanned<OutQuart>},
    {"easeInOutQuart", &Spanned<InOutQuart>},
    {"easeInQuint", &Spanned<InQuint>},
    {"easeOutQuint", &Spanned<OutQuint>},
    {"easeInOutQuint", &Spanned<InOutQuint>},
    {"easeInSine", &Spanned<InSine>},
    {"easeOutSine", &Spanned<OutSine>},
    {"easeInOutSine", &Spanned<InOutSine>},
    {"easeInExpo", &Spanned<InExpo>},
    {"easeOutExpo", &Spanned<OutExpo>},
    {"easeInOutExpo", &Spanned<InOutExpo>},
    {"easeInCirc", &Spanned<InCirc>},
    {"easeOutCirc", &Spanned<OutCirc>},
    {"easeInOutCirc", &Spanned<InOutCirc>},
    {"easeInElastic", &Spanned<InElastic>},
    {"easeOutElastic", &Spanned<OutElastic>},
    {"easeInOutElastic", &Spanned<InOutElastic>},
    {"easeInBack", &Spanned<InBack>},
    {"easeOutBack", &Spanned<OutBack>},
    {"easeInOutBack", &Spanned<InOutBack>},
    {"easeInBounce", &Spanned<InBounce>},
    {"easeOutBounce", &Spanned<OutBounce>},
    {"easeInOutBounce", &Spanned<InOutBounce>},
}};

}  // namespace

float ParticleEasing::Linear(float t, float b, float c, float d) {
    return Spanned<RawLinear>(t, b, c, d);
}

EasingFunction ParticleEasing::ByName(std::string_view name) {
    for (const auto& [known, function] : kTable) {
        if (known == name) return function;
    }
    return &Spanned<RawLinear>;
}

}  // namespace Quillane::Player::Particles
