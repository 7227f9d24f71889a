#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "host/audio/AudioMixer.h"
#include "host/audio/SoftLimiter.h"

namespace Quillane::Host {
namespace {

TEST(SoftLimiterTest, LevelsUpToMinusThreeDecibelsPassExactly) {
    const float levels[] = {0.0f, 1e-6f, 0.25f, 0.5f, 0.7f, SoftLimiter::kThreshold};
    for (float level : levels) {
        SCOPED_TRACE(level);
        EXPECT_EQ(SoftLimiter::Apply(level), level);
        EXPECT_EQ(SoftLimiter::Apply(-level), -level);
    }
    EXPECT_NEAR(20.0 * std::log10(SoftLimiter::kThreshold), -3.0, 1e-5);
}

// Above the threshold the curve keeps rising (louder stays louder), joins the straight
// part without a jump, and stays below full scale for the sums overlapping sounds make.
TEST(SoftLimiterTest, LouderLevelsBendBelowFullScale) {
    float previous = SoftLimiter::kThreshold;
    for (float level = SoftLimiter::kThreshold + 0.01f; level <= 2.0f; level += 0.01f) {
        SCOPED_TRACE(level);
        const float out = SoftLimiter::Apply(level);
        EXPECT_GT(out, previous);
        EXPECT_LT(out, 32767.0f / 32768.0f);
        EXPECT_EQ(SoftLimiter::Apply(-level), -out);
        previous = out;
    }
    EXPECT_NEAR(SoftLimiter::Apply(SoftLimiter::kThreshold + 1e-4f), SoftLimiter::kThreshold + 1e-4f, 1e-6f);
    EXPECT_EQ(SoftLimiter::Apply(std::numeric_limits<float>::infinity()), 1.0f);
    EXPECT_EQ(SoftLimiter::Apply(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace
}  // namespace Quillane::Host
