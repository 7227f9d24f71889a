/*
 * Drives Clock in its two modes and checks the step, total time, frame count and pacing after
 * Advance. The fixed step needs no time source, while the real-time tests mostly inject a lambda
 * over a local variable, so that wall time moves just when the test says so. One last test uses
 * the default source and can therefore check bounds only.
 */
#include "host/Clock.h"

#include <gtest/gtest.h>

#include <vector>

namespace Quillane::Host {
namespace {

TEST(ClockTest, StepsByHandAtTheTargetRate) {
    struct Case {
        int requested;
        int used;
    };
    // Rates of zero or below fall back to 30, so the step never divides by zero.
    for (const Case& c : std::vector<Case>{{30, 30}, {60, 60}, {1, 1}, {0, 30}, {-5, 30}}) {
        Clock clock;
        clock.SetTargetFrameRate(c.requested);
        EXPECT_EQ(clock.TargetFrameRate(), c.used) << c.requested;
        EXPECT_EQ(clock.FrameCount(), 0);
        EXPECT_EQ(clock.DeltaTime(), 0.0f);
        for (int i = 0; i < c.used; ++i) clock.Advance();
        EXPECT_EQ(clock.FrameCount(), c.used);
        EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / static_cast<float>(c.used));
        // After as many steps as the rate, one second has passed: 60 steps of 1/60. The tight
        // tolerance holds because the total is kept in double precision.
        EXPECT_NEAR(clock.PreciseTime(), 1.0, 1e-9) << c.requested;
        EXPECT_EQ(clock.SecondsUntilNextFrame(), 0.0);
    }
}

TEST(ClockTest, DefaultIsThirtyFramesASecondByHand) {
    Clock clock;
    EXPECT_FALSE(clock.IsRealTime());
    clock.Advance();
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 1.0f / 30.0f);
    EXPECT_FLOAT_EQ(clock.Time(), 1.0f / 30.0f);
}

TEST(ClockTest, RealTimeMeasuresAndClamps) {
    double now = 100.0;
    Clock clock;
    clock.UseRealTime([&] { return now; });
    struct Frame {
        double wall;     // seconds since the previous frame on the wall clock
        float expected;  // the frame's step
    };
    // The source reads 100.010, 100.060, 102.060, 101.060 and 101.080. The two-second stall is cut
    // to the maximum and the step back gives 0. The last frame still measures 0.020, so the clock
    // measures from the latest reading even after it went back.
    const std::vector<Frame> frames = {
        {0.010, 0.010f}, {0.050, 0.050f}, {2.0, Clock::kDefaultMaxDeltaTime}, {-1.0, 0.0f}, {0.020, 0.020f},
    };
    double expectedTime = 0.0;
    for (const Frame& f : frames) {
        now += f.wall;
        clock.Advance();
        expectedTime += f.expected;
        EXPECT_FLOAT_EQ(clock.DeltaTime(), f.expected) << f.wall;
        EXPECT_NEAR(clock.PreciseTime(), expectedTime, 1e-6) << f.wall;
    }
    EXPECT_EQ(clock.FrameCount(), 5);

    clock.SetMaxDeltaTime(0.1f);
    now += 0.5;
    clock.Advance();
    EXPECT_FLOAT_EQ(clock.DeltaTime(), 0.1f);
}

TEST(ClockTest, PacingForRealTimeLoops) {
    double now = 0.0;
    Clock clock;
    clock.UseRealTime([&] { return now; });
    // Marks the frame's start at 0, from which the wait is counted: 10 ms later about 23.3 ms of
    // the 33.3 ms remain, and at 110 ms the wait stops at 0 instead of going negative.
    clock.Advance();
    now += 0.010;
    EXPECT_NEAR(clock.SecondsUntilNextFrame(), 1.0 / 30.0 - 0.010, 1e-9);
    now += 0.100;
    EXPECT_EQ(clock.SecondsUntilNextFrame(), 0.0);

    clock.UseFixedStep();
    EXPECT_FALSE(clock.IsRealTime());
    EXPECT_EQ(clock.SecondsUntilNextFrame(), 0.0);
    const double before = clock.PreciseTime();
    clock.Advance();
    EXPECT_NEAR(clock.PreciseTime() - before, 1.0 / 30.0, 1e-12);
}

TEST(ClockTest, RealTimeOnTheSteadyClockMovesForward) {
    Clock clock;
    clock.UseRealTime();
    clock.Advance();
    clock.Advance();
    // Two calls in a row may read the same instant, so a step of 0 is allowed.
    EXPECT_GE(clock.DeltaTime(), 0.0f);
    EXPECT_LE(clock.DeltaTime(), Clock::kDefaultMaxDeltaTime);
    EXPECT_EQ(clock.FrameCount(), 2);
}

}  // namespace
}  // namespace Quillane::Host
