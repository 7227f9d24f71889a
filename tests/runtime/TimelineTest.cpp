/*
 * Drives a fresh Timeline through additions, ticks, seeks and skips, and compares its position and
 * the callbacks collected by a TimelineRecorder with values worked out in milliseconds. Seconds
 * are truncated on the way in, so 1.0 s is 999 ms, and the expected numbers build on that. A new
 * or stopped timeline has not yet fired time 0, which is why many tests call Tick(0.0f) before the
 * step they measure. The recorder keeps its entries until they are cleared or taken, so a test
 * that checks several steps empties it in between.
 */
#include "runtime/Timeline.h"

#include "TimelineRecorder.h"
#include "host/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int32_t Max = std::numeric_limits<int32_t>::max();
constexpr int32_t Min = std::numeric_limits<int32_t>::min();

TEST(TimelineTest, SecondsToMillisecondsTruncatesInSinglePrecision) {
    struct Case {
        float seconds;
        int32_t milliseconds;
    };
    // Multiplying by 1000 does not predict these results: 1.0 gives 999 and -1.0 gives -999, yet
    // 0.3 gives 300. Values out of range saturate and NaN becomes 0; casting either straight to an
    // integer would be undefined behaviour.
    const Case cases[] = {
        {1.0f, 999},   {0.5f, 499},  {2.5f, 2499},  {0.2f, 199},     {1.0f / 30.0f, 33},
        {0.001f, 1},   {0.3f, 300},  {0.1f, 99},    {0.002f, 2},     {0.0f, 0},
        {-1.0f, -999}, {1e10f, Max}, {-1e10f, Min}, {INFINITY, Max}, {NAN, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(Timeline::ToMilliseconds(c.seconds), c.milliseconds);
    }
    EXPECT_FLOAT_EQ(Timeline::ToSeconds(2499), 2.499f);
    EXPECT_FLOAT_EQ(Timeline::ToSeconds(-33), -0.033f);
}

TEST(TimelineTest, EventAtOneSecondNeedsAFullSecondStep) {
    struct Case {
        float step;
        bool fires;
    };
    // The event sits at 999 ms. A step of 1.0 s truncates to the same 999 and reaches it exactly,
    // hence the elapsed value 0, while 0.999 s truncates to less.
    for (const Case c : {Case{1.0f, true}, Case{0.999f, false}}) {
        SCOPED_TRACE(c.step);
        Timeline timeline;
        TimelineRecorder recorder;
        timeline.AddEvent("e", 1.0f, recorder.Record("e"));
        timeline.Tick(0.0f);
        timeline.Tick(c.step);
        ASSERT_EQ(recorder.fired.size(), c.fires ? 1u : 0u);
        if (c.fires) {
            EXPECT_EQ(recorder.fired[0].value, 0.0f);
        }
    }
}

TEST(TimelineTest, EqualTimesFireInTheOrderAdded) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("first", 1.0f, recorder.Record("first"));
    timeline.AddEvent("second", 1.0f, recorder.Record("second"));
    timeline.AddEvent("earlier", 0.5f, recorder.Record("earlier"));
    timeline.Tick(0.0f);
    timeline.Tick(2.0f);
    EXPECT_THAT(recorder.Names(), ElementsAre("earlier", "first", "second"));
}

TEST(TimelineTest, FirstTickAfterStopFiresTimeZeroOnce) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("old", 0.0f, recorder.Record("old"));
    timeline.Tick(0.0f);
    // Drops the events and puts the timeline back before time 0, so events added at 0 afterwards
    // still fire on the next tick.
    timeline.Stop();
    EXPECT_FALSE(timeline.HasEvent("old"));
    recorder.fired.clear();

    timeline.AddEvent("a", 0.0f, recorder.Record("a"));
    timeline.AddEvent("b", 0.0f, recorder.Record("b"));
    timeline.AddEvent("later", 0.5f, recorder.Record("later"));
    timeline.Tick(0.0f);
    ASSERT_THAT(recorder.Names(), ElementsAre("a", "b"));
    EXPECT_EQ(recorder.fired[0].value, 0.0f);
    EXPECT_EQ(recorder.fired[1].value, 0.0f);
    timeline.Tick(0.0f);
    EXPECT_EQ(recorder.fired.size(), 2u);
}

TEST(TimelineTest, HoldsAtTheEndOfTheSegment) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("mid", 1.5f, recorder.Record("mid"));
    timeline.AddEvent("end", 4.001f, recorder.Record("end"));  // 4000 ms
    timeline.Break();
    timeline.AddEvent("next", 5.0f, recorder.Record("next"));
    timeline.Tick(0.0f);

    struct Step {
        int32_t position;
        std::vector<std::string> fired;
    };
    // Each tick adds 1499 ms, so the third would land on 4497 and is held at 4000. `next` belongs
    // to the following segment, which ticking does not enter.
    const Step steps[] = {{1499, {"mid"}}, {2998, {}}, {4000, {"end"}}, {4000, {}}, {4000, {}}};
    for (const Step& step : steps) {
        timeline.Tick(1.5f);
        EXPECT_EQ(timeline.Position(), step.position);
        EXPECT_EQ(recorder.TakeNames(), step.fired);
    }
    EXPECT_FALSE(timeline.SkipToEnd());
    EXPECT_EQ(timeline.CurrentSegment(), 0);
}

TEST(TimelineTest, LerpProgressFollowsTheStep) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddLerp("lerp", 0.0f, 1.0f, recorder.Record("lerp"), 0);
    // Stretches the segment to 1999 ms. Without it the position would hold at the lerp's end, and
    // the last two steps could not pass it.
    timeline.AddEvent("later", 2.0f, recorder.Record("later"));
    timeline.Tick(0.0f);

    struct Step {
        float dt;
        std::vector<float> progress;
    };
    // The steps end at 249, 999, 1098 and 1197 ms. The last one starts at 1098, beyond the lerp's
    // end at 999, and so fires nothing.
    const Step steps[] = {
        {0.25f, {0.249f}},
        {0.7501f, {0.999f}},  // a step of 750 ms stops exactly at the truncated end
        {0.1f, {1.0f}},       // begins exactly at the end: once more, clamped
        {0.1f, {}},
    };
    ASSERT_EQ(recorder.fired.size(), 1u);
    EXPECT_EQ(recorder.fired[0].value, 0.0f);
    for (const Step& step : steps) {
        recorder.fired.clear();
        timeline.Tick(step.dt);
        std::vector<float> seen;
        for (const auto& entry : recorder.fired) {
            if (entry.name == "lerp") seen.push_back(entry.value);
        }
        ASSERT_EQ(seen.size(), step.progress.size());
        for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], step.progress[i], 1e-6f);
    }
}

TEST(TimelineTest, LerpEndsJustShortOfOne) {
    struct Case {
        float duration;
        float last;
    };
    // The end is truncated but the divisor is not: 999 / 1000 and 499 / 500.
    for (const Case c : {Case{1.0f, 0.999f}, Case{0.5f, 0.998f}}) {
        SCOPED_TRACE(c.duration);
        Timeline timeline;
        TimelineRecorder recorder;
        timeline.AddLerp("", 0.0f, c.duration, recorder.Record("lerp"), 0);
        timeline.Tick(0.0f);
        EXPECT_TRUE(timeline.SkipToEnd());
        ASSERT_EQ(recorder.fired.size(), 2u);
        EXPECT_NEAR(recorder.fired[1].value, c.last, 1e-6f);
    }
}

TEST(TimelineTest, EasedLerpPassesProgressThroughTheCurve) {
    struct Case {
        int32_t easing;
        float last;
    };
    // 23 and -4 are accepted as easings and give the same result as Linear.
    const Case cases[] = {
        {static_cast<int32_t>(Easing::QuadIn), 0.999f * 0.999f},
        {static_cast<int32_t>(Easing::Linear), 0.999f},
        {23, 0.999f},
        {-4, 0.999f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.easing);
        Timeline timeline;
        TimelineRecorder recorder;
        timeline.AddLerp("", 0.0f, 1.0f, static_cast<Easing>(c.easing), recorder.Record("lerp"), 0);
        // No tick came first, so the skip itself starts before time 0 and fires the lerp once.
        timeline.SkipToEnd();
        ASSERT_EQ(recorder.fired.size(), 1u);
        EXPECT_NEAR(recorder.fired[0].value, c.last, 1e-6f);
    }
}

TEST(TimelineTest, PriorityLerpsApplyAgainLowestFirst) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddLerp("", 0.0f, 2.0f, recorder.Record("two"), 2);
    timeline.AddLerp("", 0.0f, 2.0f, recorder.Record("one"), 1);
    timeline.AddLerp("", 0.0f, 2.0f, recorder.Record("plain"), 0);
    timeline.AddLerp("", 5.0f, 1.0f, recorder.Record("outside"), 3);
    timeline.Tick(0.0f);
    recorder.fired.clear();
    timeline.Tick(1.0f);
    // The walk goes by start time and then by order added, which puts `two` first. The pass after
    // it takes priorities from 1 up in rising order, so `plain` gets no second turn; `outside`
    // starts at 4999 ms and gets none at all.
    ASSERT_THAT(recorder.Names(), ElementsAre("two", "one", "plain", "one", "two"));
    // The pass applies the step's end position again.
    EXPECT_EQ(recorder.fired[3].value, recorder.fired[1].value);
}

TEST(TimelineTest, ShortLerpBecomesAnEventAtItsStart) {
    struct Case {
        float duration;
        int32_t easing;
        float value;
    };
    // A duration that is negative or truncates to 0 ms leaves just the curve's value at progress
    // 1, which for ExpoOut is 1 - 2^-10 = 0.999023.
    const Case cases[] = {
        {0.0f, 0, 1.0f},
        {0.0005f, 0, 1.0f},
        {0.0f, static_cast<int32_t>(Easing::ExpoOut), 0.999023f},
        {-2.0f, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.duration);
        Timeline timeline;
        TimelineRecorder recorder;
        timeline.AddLerp("short", 1.0f, c.duration, static_cast<Easing>(c.easing), recorder.Record("short"),
                         5);
        EXPECT_TRUE(timeline.HasEvent("short"));
        EXPECT_FLOAT_EQ(timeline.EndSeconds(), 0.999f);
        timeline.Tick(0.0f);
        EXPECT_THAT(recorder.fired, IsEmpty());
        timeline.Tick(2.0f);
        // Priority 5 brings no second call. The value comes from the curve, where a plain event
        // would get the elapsed 0 s.
        ASSERT_EQ(recorder.fired.size(), 1u);
        EXPECT_NEAR(recorder.fired[0].value, c.value, 1e-6f);
        timeline.Tick(2.0f);
        EXPECT_EQ(recorder.fired.size(), 1u);
    }
}

TEST(TimelineTest, AddingBeforeTheSegmentStart) {
    struct Case {
        const char* name;
        bool firstSegmentEmpty;
        float at;
        bool lerp;
        bool kept;
    };
    // The second segment starts where the first ends, at 0 or 2499 ms. An event at 999 is refused
    // and one at 2499 kept, but a lerp is kept even though it would run only from 999 to 1998.
    const Case cases[] = {
        {"event after an empty segment", true, 0.0f, false, true},
        {"event before the start", false, 1.0f, false, false},
        {"event at the start", false, 2.5f, false, true},
        {"lerp before the start", false, 1.0f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timeline timeline;
        if (!c.firstSegmentEmpty) timeline.AddEvent("first", 2.5f, {});
        timeline.Break();
        if (c.lerp) {
            timeline.AddLerp("added", c.at, 1.0f, {}, 0);
        } else {
            timeline.AddEvent("added", c.at, {});
        }
        EXPECT_EQ(timeline.HasEvent("added"), c.kept);
    }
}

TEST(TimelineTest, EndAndRemainingSeconds) {
    Timeline timeline;
    EXPECT_EQ(timeline.RemainingSeconds(), 0.0f);
    EXPECT_EQ(timeline.EndSeconds(), 0.0f);
    timeline.AddEvent("", 2.5f, {});
    EXPECT_FLOAT_EQ(timeline.EndSeconds(), 2.499f);
    EXPECT_FLOAT_EQ(timeline.RemainingSeconds(), 2.499f);
    timeline.Tick(0.0f);
    timeline.Tick(1.0f);
    EXPECT_FLOAT_EQ(timeline.RemainingSeconds(), 2.499f - 0.999f);
    timeline.SkipToEnd();
    EXPECT_EQ(timeline.RemainingSeconds(), 0.0f);
}

// A segment counts as played out only once the position stands on its end: 5 ms short is
// within the 0.01 s the text box allows, but not at the end.
TEST(TimelineTest, AtSegmentEndOnlyOnTheEndItself) {
    Timeline timeline;
    EXPECT_FALSE(timeline.AtSegmentEnd());  // a fresh timeline has fired nothing yet
    timeline.Tick(0.0f);
    EXPECT_TRUE(timeline.AtSegmentEnd());  // empty: it ends at 0
    timeline.AddEvent("", 0.105f, {});     // 104 ms
    // Adding beyond the position moves the end, so a segment that had played out is open again.
    EXPECT_FALSE(timeline.AtSegmentEnd());
    timeline.Tick(0.1f);  // 99 ms
    EXPECT_LT(timeline.RemainingSeconds(), 0.01f);
    EXPECT_FALSE(timeline.AtSegmentEnd());
    timeline.Tick(0.1f);
    EXPECT_TRUE(timeline.AtSegmentEnd());
    timeline.Stop();
    // The timeline is empty and at position 0 again, yet it does not count as ended until a tick
    // has run.
    EXPECT_FALSE(timeline.AtSegmentEnd());
}

TEST(TimelineTest, HasEventComparesLabels) {
    Timeline timeline;
    timeline.AddEvent("a", 0.0f, {});
    timeline.Break();
    timeline.AddLerp("b", 1.0f, 1.0f, {}, 0);
    struct Case {
        const char* id;
        bool found;
    };
    for (const Case c : {Case{"a", true}, Case{"b", true}, Case{"A", false}, Case{"", false}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(timeline.HasEvent(c.id), c.found);
    }
    timeline.AddEvent("", 2.0f, {});
    EXPECT_TRUE(timeline.HasEvent(""));
}

TEST(TimelineTest, FailingCallbacksAreDroppedOneByOne) {
    Timeline timeline;
    TimelineRecorder recorder;
    std::vector<std::string> logged;
    Host::Log::SetThreshold(Host::LogLevel::Debug);
    // The sink is set for the whole process and writes to a local vector, so it must be replaced
    // before that vector goes out of scope.
    Host::Log::SetSink([&](Host::LogLevel, std::string_view text) { logged.emplace_back(text); });
    timeline.AddEvent("before", 0.5f, recorder.Record("before"));
    timeline.AddEvent("throws", 0.5f, [](float) { throw std::runtime_error("broken"); });
    // An int is no std::exception, so a handler for that type alone would let it through and end
    // the step.
    timeline.AddEvent("throws other", 0.5f, [](float) { throw 42; });
    timeline.AddEvent("missing", 0.5f, {});
    timeline.AddLerp("missing lerp", 0.5f, 1.0f, {}, 1);
    timeline.AddEvent("after", 0.5f, recorder.Record("after"));
    timeline.Tick(0.0f);
    timeline.Tick(1.0f);
    Host::Log::SetSink({});
    Host::Log::SetThreshold(Host::LogLevel::Info);
    EXPECT_THAT(recorder.Names(), ElementsAre("before", "after"));
    EXPECT_EQ(timeline.Position(), 999);
    // Four callbacks fail but five lines appear: the lerp has priority 1 and runs until 1498 ms,
    // past the step's end at 999, so it is tried in the walk and again in the priority pass.
    ASSERT_EQ(logged.size(), 5u);
    EXPECT_EQ(logged[0], "timeline event 'throws' at 499 ms: broken");
}

TEST(TimelineTest, ExtremeTimesSaturate) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("far", 1e10f, recorder.Record("far"));
    timeline.AddLerp("", 1e10f, 5.0f, recorder.Record("far lerp"), 0);
    // Starts at Min and lasts Max milliseconds, so it ends at -1. The first tick counts from -1
    // and still fires it, the next one starts at 0 and does not. The elapsed time in that first
    // tick, 0 - Min, does not fit in an int32_t and has to be computed in a wider type.
    timeline.AddLerp("", -1e10f, 1e10f, recorder.Record("ancient"), 0);
    EXPECT_EQ(timeline.EndSeconds(), Timeline::ToSeconds(Max));
    timeline.Tick(0.0f);
    ASSERT_THAT(recorder.Names(), ElementsAre("ancient"));
    EXPECT_NEAR(recorder.fired[0].value, 1e-13f * 2147483648.0f, 1e-6f);
    recorder.fired.clear();
    timeline.Tick(1e10f);
    EXPECT_EQ(timeline.Position(), Max);
    EXPECT_THAT(recorder.Names(), ElementsAre("far", "far lerp"));
    // Another step on top of Max would overflow, so the position has to saturate.
    timeline.Tick(1e10f);
    EXPECT_EQ(timeline.Position(), Max);
}

TEST(TimelineTest, SkipToEndPlaysTheSegmentOut) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("zero", 0.0f, recorder.Record("zero"));
    timeline.AddEvent("end", 3.0f, recorder.Record("end"));
    EXPECT_TRUE(timeline.SkipToEnd());  // from the origin: time 0 too
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("zero", "end"));
    EXPECT_FALSE(timeline.SkipToEnd());
    EXPECT_THAT(recorder.TakeNames(), IsEmpty());
    EXPECT_EQ(timeline.Position(), 2999);
}

TEST(TimelineTest, SpanClampsSeeksAndLoops) {
    Timeline timeline;
    TimelineRecorder recorder;
    for (const float at : {0.5f, 1.5f, 2.5f, 3.5f})
        timeline.AddEvent("", at, recorder.Record(std::to_string(at)));
    timeline.Tick(0.0f);
    timeline.SetSpan(1.0f, 3.0f, true);  // 999 .. 2998
    EXPECT_EQ(timeline.Position(), 999);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("0.500000"));
    EXPECT_FLOAT_EQ(timeline.EndSeconds(), 2.998f);

    timeline.Seek(2.6f);
    EXPECT_EQ(timeline.Position(), 2599);
    // A seek replays from the origin, not from the old position or the span's start, so the event
    // at 499 ms fires again although it lies before the span.
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("0.500000", "1.500000", "2.500000"));

    timeline.Tick(1.0f);  // 3598 wraps to 999 + (3598 - 999) % 1999
    EXPECT_EQ(timeline.Position(), 1599);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("0.500000", "1.500000"));

    timeline.Seek(10.0f);
    // A seek beyond the span stops at its end even when the span loops; the wrap above belongs to
    // ticking.
    EXPECT_EQ(timeline.Position(), 2998);
}

TEST(TimelineTest, NegativeSpeedReplaysFromTheOrigin) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("zero", 0.0f, recorder.Record("zero"));
    timeline.AddEvent("one", 1.0f, recorder.Record("one"));
    timeline.AddEvent("two", 2.0f, recorder.Record("two"));
    timeline.SkipToEnd();
    recorder.fired.clear();
    timeline.SetSpeed(-1.0f);
    timeline.Tick(1.0f);
    // The step back is truncated as well: 1999 - 999 = 1000. The replay from the origin up to 1000
    // therefore still includes `one` at 999.
    EXPECT_EQ(timeline.Position(), 1000);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("zero", "one"));
    timeline.Tick(5.0f);
    // Going back stops at 0, and the replay up to there includes time 0 itself.
    EXPECT_EQ(timeline.Position(), 0);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("zero"));
    // Stop also puts the speed back to 1, so a reversed timeline does not stay reversed for what
    // is added next.
    timeline.Stop();
    EXPECT_EQ(timeline.Speed(), 1.0f);
}

}  // namespace
}  // namespace Quillane::Player
