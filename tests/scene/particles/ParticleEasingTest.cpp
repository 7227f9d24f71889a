/*
 * Checks the easing curves by name against a table of values, then the inputs that could break
 * their formulas: unknown names, a change of 0 and a span of 0. A curve is called with time, start
 * value, change and duration, in that order, so linear(1, 2, 3, 2) is halfway from 2 to 5.
 */
#include "scene/particles/ParticleEasing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace Quillane::Player::Particles {
namespace {

// A change from 2 by 3 over 2 seconds, at t = 0, d/4, d/2 and d, from the curves'
// formulas worked out in double precision.
struct EasingRow {
    const char* name;
    std::array<float, 4> values;
};

// easeInQuad at d/4 is 2 + 3 * 0.25 * 0.25 = 2.1875, and the InOut curves pass 3.5 at d/2. Some
// elastic and back values lie outside 2 to 5 (easeInBack 1.736907, easeOutBack 5.263092), so
// clamping a curve's result would fail.
constexpr EasingRow kRows[] = {
    {"linear", {2.000000f, 2.750000f, 3.500000f, 5.000000f}},
    {"easeInQuad", {2.000000f, 2.187500f, 2.750000f, 5.000000f}},
    {"easeOutQuad", {2.000000f, 3.312500f, 4.250000f, 5.000000f}},
    {"easeInOutQuad", {2.000000f, 2.375000f, 3.500000f, 5.000000f}},
    {"easeInCubic", {2.000000f, 2.046875f, 2.375000f, 5.000000f}},
    {"easeOutCubic", {2.000000f, 3.734375f, 4.625000f, 5.000000f}},
    {"easeInOutCubic", {2.000000f, 2.187500f, 3.500000f, 5.000000f}},
    {"easeInQuart", {2.000000f, 2.011719f, 2.187500f, 5.000000f}},
    {"easeOutQuart", {2.000000f, 4.050781f, 4.812500f, 5.000000f}},
    {"easeInOutQuart", {2.000000f, 2.093750f, 3.500000f, 5.000000f}},
    {"easeInQuint", {2.000000f, 2.002930f, 2.093750f, 5.000000f}},
    {"easeOutQuint", {2.000000f, 4.288086f, 4.906250f, 5.000000f}},
    {"easeInOutQuint", {2.000000f, 2.046875f, 3.500000f, 5.000000f}},
    {"easeInSine", {2.000000f, 2.228361f, 2.878680f, 5.000000f}},
    {"easeOutSine", {2.000000f, 3.148050f, 4.121320f, 5.000000f}},
    {"easeInOutSine", {2.000000f, 2.439340f, 3.500000f, 5.000000f}},
    {"easeInExpo", {2.000000f, 2.016573f, 2.093750f, 5.000000f}},
    {"easeOutExpo", {2.000000f, 4.469670f, 4.906250f, 5.000000f}},
    {"easeInOutExpo", {2.000000f, 2.046875f, 3.500000f, 5.000000f}},
    {"easeInCirc", {2.000000f, 2.095262f, 2.401924f, 5.000000f}},
    {"easeOutCirc", {2.000000f, 3.984313f, 4.598076f, 5.000000f}},
    {"easeInOutCirc", {2.000000f, 2.200962f, 3.500000f, 5.000000f}},
    {"easeInElastic", {2.000000f, 1.983427f, 1.953125f, 5.000000f}},
    {"easeOutElastic", {2.000000f, 4.734835f, 5.046875f, 5.000000f}},
    {"easeInOutElastic", {2.000000f, 2.035908f, 3.500000f, 5.000000f}},
    {"easeInBack", {2.000000f, 1.807590f, 1.736907f, 5.000000f}},
    {"easeOutBack", {2.000000f, 4.452229f, 5.263092f, 5.000000f}},
    {"easeInOutBack", {2.000000f, 1.700954f, 3.500000f, 5.000000f}},
    {"easeInBounce", {2.000000f, 2.082031f, 2.703125f, 5.000000f}},
    {"easeOutBounce", {2.000000f, 3.417969f, 4.296875f, 5.000000f}},
    {"easeInOutBounce", {2.000000f, 2.351562f, 3.500000f, 5.000000f}},
};

TEST(ParticleEasing, EveryCurveByNameAtTheStartQuarterHalfAndEnd) {
    // The order matches EasingRow::values; with a duration of 2, d/4 is 0.5.
    constexpr std::array<float, 4> times{0.0f, 0.5f, 1.0f, 2.0f};
    for (const EasingRow& row : kRows) {
        const EasingFunction ease = ParticleEasing::ByName(row.name);
        for (std::size_t i = 0; i < times.size(); ++i)
            EXPECT_NEAR(ease(times[i], 2, 3, 2), row.values[i], 2e-5f) << row.name << " at t " << times[i];
    }
}

TEST(ParticleEasing, UnknownAndEmptyNamesAreLinearAndDegenerateChangesStayNumbers) {
    // Linear at halfway is 2 + 3 / 2 = 3.5. Names are case-sensitive: EaseInQuad taken as
    // easeInQuad would give 2.75.
    for (const char* name : {"", "easeSideways", "EaseInQuad"})
        EXPECT_EQ(ParticleEasing::ByName(name)(1, 2, 3, 2), 3.5f) << '"' << name << '"';
    // A change of 0 gives the start value everywhere, not NaN.
    for (const char* name : {"easeInElastic", "easeOutElastic", "easeInOutElastic"}) {
        // NaN is unequal to everything, so this exact comparison fails on it as well as on a wrong
        // number.
        for (const float t : {0.0f, 0.5f, 1.0f, 2.0f})
            EXPECT_EQ(ParticleEasing::ByName(name)(t, 2, 0, 2), 2.0f) << name << " at t " << t;
    }
    // A span of nothing is over at once.
    for (const EasingRow& row : kRows) {
        // Time and duration are both 0, so a plain t / d would be 0 / 0. The end value 2 + 3 = 5
        // is expected, not the start value, although no time has passed.
        const float value = ParticleEasing::ByName(row.name)(0, 2, 3, 0);
        EXPECT_EQ(value, 5.0f) << row.name;
    }
}

}  // namespace
}  // namespace Quillane::Player::Particles
