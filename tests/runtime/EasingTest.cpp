/*
 * Checks the easing curves by value, first against a table of results at 0, 0.5 and 1, then for
 * their ends, the clamping of Pop, the arcs of the bounce and unknown enum values. Some tests cast
 * plain integers to Easing, so they depend on the curves being numbered from 0 to 22 without a
 * gap.
 */
#include "runtime/Easing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace Quillane::Player {
namespace {

struct CurveCase {
    Easing easing;
    float atZero;
    float atHalf;
    float atOne;
};

// Worked out from the curves' formulas in double precision.
constexpr CurveCase Curves[] = {
    {Easing::Linear, 0.0f, 0.5f, 1.0f},
    {Easing::QuadIn, 0.0f, 0.25f, 1.0f},
    {Easing::QuadOut, 0.0f, 0.75f, 1.0f},
    {Easing::QuadInOut, 0.0f, 0.5f, 1.0f},
    {Easing::CubicIn, 0.0f, 0.125f, 1.0f},
    {Easing::CubicOut, 0.0f, 0.875f, 1.0f},
    {Easing::CubicInOut, 0.0f, 0.5f, 1.0f},
    {Easing::ExpoIn, 0.000977f, 0.03125f, 1.0f},      // 2^-10, 2^-5
    {Easing::ExpoOut, 0.0f, 0.96875f, 0.999023f},     // 1 - 2^-5, 1 - 2^-10
    {Easing::ExpoInOut, 0.000488f, 0.5f, 0.999512f},  // 2^-11, 1 - 2^-11
    {Easing::BackIn, 0.0f, -0.087698f, 1.0f},         // 0.25 * (1.35079 - 1.70158)
    {Easing::BackOut, 0.0f, 1.087697f, 1.0f},         // 0.25 * (1.70158 - 1.35079) + 1
    {Easing::BackInOut, 0.0f, 0.5f, 1.0f},
    {Easing::SineIn, 0.0f, 0.292893f, 1.0f},   // 1 - cos(pi/4)
    {Easing::SineOut, 0.0f, 0.707107f, 1.0f},  // sin(pi/4)
    {Easing::SineInOut, 0.0f, 0.5f, 1.0f},
    {Easing::ElasticIn, -0.000488f, -0.015625f, 1.0f},  // -2^-10 * sin(-1.075 * 2pi / 0.3)
    {Easing::ElasticOut, 0.0f, 1.015625f, 1.000488f},
    {Easing::ElasticInOut, -0.000244f, 0.5f, 1.000244f},
    {Easing::BounceIn, 0.0f, 0.234375f, 1.0f},  // 1 - (7.5625 * (0.5 - 6/11)^2 + 0.75)
    {Easing::BounceOut, 0.0f, 0.765625f, 1.0f},
    {Easing::BounceInOut, 0.0f, 0.5f, 1.0f},
    {Easing::Pop, 0.0f, 1.051016f, 1.0f},  // 1.6 * (0.5 + sin(0.805) * 0.5^2.2)
};

TEST(EasingTest, EveryCurveAtStartMiddleAndEnd) {
    // Ties the table to the 23 values, 0 to 22, that the next test walks through, so a lost row
    // does not pass unnoticed.
    ASSERT_EQ(std::size(Curves), 23u);
    for (const CurveCase& curve : Curves) {
        SCOPED_TRACE(static_cast<int32_t>(curve.easing));
        // The table's constants are rounded to six decimals, so the tolerance covers up to 5e-7 of
        // rounding as well as float arithmetic.
        EXPECT_NEAR(ApplyEasing(curve.easing, 0.0f), curve.atZero, 2e-6f);
        EXPECT_NEAR(ApplyEasing(curve.easing, 0.5f), curve.atHalf, 2e-6f);
        EXPECT_NEAR(ApplyEasing(curve.easing, 1.0f), curve.atOne, 2e-6f);
    }
}

TEST(EasingTest, CurvesStartAtZeroAndEndAtOne) {
    for (int32_t value = 0; value <= 22; ++value) {
        const auto easing = static_cast<Easing>(value);
        // The Expo and Elastic curves miss their ends by up to 2^-10 = 0.000977, which just fits
        // in 0.001. The range tests need the In, Out and InOut forms of a family to have
        // neighbouring numbers.
        const bool approximate = (easing >= Easing::ExpoIn && easing <= Easing::ExpoInOut) ||
                                 (easing >= Easing::ElasticIn && easing <= Easing::ElasticInOut);
        const float tolerance = approximate ? 0.001f : 1e-6f;
        SCOPED_TRACE(value);
        EXPECT_NEAR(ApplyEasing(easing, 0.0f), 0.0f, tolerance);
        EXPECT_NEAR(ApplyEasing(easing, 1.0f), 1.0f, tolerance);
    }
    EXPECT_EQ(ApplyEasing(Easing::Pop, 1.0f), 1.0f);
}

TEST(EasingTest, PopOvershootsAndClampsItsInput) {
    EXPECT_NEAR(ApplyEasing(Easing::Pop, 0.5f), 1.05f, 0.002f);
    // Input outside 0 to 1 is held at the nearer end, so 1.5 gives exactly 1 and -0.5 exactly 0.
    EXPECT_EQ(ApplyEasing(Easing::Pop, 1.5f), 1.0f);
    EXPECT_EQ(ApplyEasing(Easing::Pop, -0.5f), 0.0f);
}

TEST(EasingTest, BounceArcsBottomOutAtTheirCentres) {
    struct Case {
        float x;
        float expected;
    };
    // At 6/11, 9/11 and 21/22 the squared term vanishes and the arc's offset remains; at 0.2 the
    // first arc gives 7.5625 * 0.04 = 0.3025.
    const Case cases[] = {
        {0.2f, 0.3025f},           // first arc: 7.5625 x^2
        {0.54545456f, 0.75f},      // 6/11
        {0.8181818f, 0.9375f},     // 9/11
        {0.95454544f, 0.984375f},  // 21/22
        {1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_NEAR(EaseOutBounce(c.x), c.expected, 1e-6f);
    }
}

TEST(EasingTest, UnknownValuesAreLinear) {
    // The values -1 and 23 lie right outside the known range. The input comes back untouched,
    // hence the exact comparison.
    for (const int32_t value : {-1, 23, 1000}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(ApplyEasing(static_cast<Easing>(value), 0.3f), 0.3f);
    }
}

}  // namespace
}  // namespace Quillane::Player
