// Callbacks that stop, jump or add to the timeline that is firing them. Run under
// AddressSanitizer, these also prove that no walk touches a dropped segment or event.
#include "runtime/Timeline.h"

#include "TimelineRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Quillane::Player {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TimelineReentrancyTest, StopInsideATickEndsTheStep) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("", 0.5f, recorder.Record("before"));
    // Captures enough to live on the heap, so a freed callback would show under ASan.
    const std::string padding(64, 'x');
    timeline.AddEvent("", 0.5f, [&timeline, &recorder, padding](float elapsed) {
        recorder.fired.push_back({"stop " + padding.substr(0, 1), elapsed});
        timeline.Stop();
    });
    timeline.AddEvent("", 0.5f, recorder.Record("same time"));
    timeline.AddLerp("", 0.5f, 2.0f, recorder.Record("priority"), 1);
    timeline.Tick(0.0f);
    recorder.fired.clear();
    timeline.Tick(1.0f);
    EXPECT_THAT(recorder.Names(), ElementsAre("before", "stop x"));
    EXPECT_EQ(timeline.Position(), 0);
    EXPECT_EQ(timeline.SegmentCount(), 1u);

    // Still freshly stopped: the next tick restarts from the origin.
    timeline.AddEvent("", 0.0f, recorder.Record("new"));
    timeline.Tick(0.0f);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("before", "stop x", "new"));
}

TEST(TimelineReentrancyTest, StopDuringThePriorityPass) {
    Timeline timeline;
    TimelineRecorder recorder;
    int calls = 0;
    timeline.AddLerp(
        "", 0.0f, 2.0f,
        [&](float) {
            if (++calls == 2) timeline.Stop();
        },
        1);
    timeline.AddLerp("", 0.0f, 2.0f, recorder.Record("higher"), 2);
    timeline.Tick(0.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(recorder.Names(), ElementsAre("higher"));  // not applied again after the stop
    EXPECT_EQ(timeline.SegmentCount(), 1u);
    EXPECT_FALSE(timeline.SkipToEnd());
}

TEST(TimelineReentrancyTest, JumpInsideATickKeepsTheJumpsPosition) {
    struct Case {
        const char* name;
        const char* label;
        std::vector<std::string> fired;
        int32_t position;
        int32_t segment;
    };
    // Segment 0: start 0, go 999 (jumps), rest 1100. Segment 1: target 2999.
    const Case cases[] = {
        // The jump finishes segment 0 from the old position, so `go` fires again; its
        // second request names the label being jumped to and is ignored.
        {"forward", "target", {"go", "go", "rest", "target"}, 2999, 1},
        {"same segment", "start", {"go", "rest"}, 1100, 0},
        {"unknown label", "nowhere", {"go", "rest"}, 1100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timeline timeline;
        TimelineRecorder recorder;
        timeline.AddEvent("start", 0.0f, recorder.Record("start"));
        const std::string label = c.label;
        timeline.AddEvent("go", 1.0f, [&timeline, &recorder, label](float elapsed) {
            recorder.fired.push_back({"go", elapsed});
            timeline.JumpTo(label, true);
        });
        timeline.AddEvent("rest", 1.1f, recorder.Record("rest"));
        timeline.Break();
        timeline.AddEvent("target", 3.0f, recorder.Record("target"));
        timeline.Tick(0.0f);
        recorder.fired.clear();
        timeline.Tick(1.5f);
        EXPECT_EQ(recorder.Names(), c.fired);
        EXPECT_EQ(timeline.Position(), c.position);
        EXPECT_EQ(timeline.CurrentSegment(), c.segment);
    }
}

TEST(TimelineReentrancyTest, JumpBackFromALaterSegment) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("start", 0.0f, recorder.Record("start"));
    timeline.AddEvent("first", 1.0f, recorder.Record("first"));
    timeline.Break();
    timeline.AddEvent("mid", 2.5f, recorder.Record("mid"));
    bool jumped = false;
    timeline.AddEvent("back", 3.0f, [&](float) {
        recorder.fired.push_back({"back", 0.0f});
        if (!jumped) timeline.JumpTo("start", true);
        jumped = true;
    });
    timeline.AddEvent("", 3.0f, recorder.Record("never"));
    timeline.Tick(0.0f);
    timeline.JumpTo("mid", true);
    recorder.fired.clear();

    timeline.Tick(1.0f);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("back", "start"));
    EXPECT_EQ(timeline.Position(), 0);
    EXPECT_EQ(timeline.CurrentSegment(), 0);
    timeline.Tick(1.0f);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("first"));
}

TEST(TimelineReentrancyTest, EventsAddedDuringAStep) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("adder", 1.0f, [&](float) {
        recorder.fired.push_back({"adder", 0.0f});
        timeline.AddEvent("early", 0.5f, recorder.Record("early"));    // behind the walk: waits
        timeline.AddEvent("soon", 1.1f, recorder.Record("soon"));      // ahead, inside the step
        timeline.AddEvent("late", 5.0f, recorder.Record("late"));      // beyond the step
        for (int i = 0; i < 64; ++i) timeline.AddEvent("", 6.0f, {});  // moves the event list
    });
    timeline.AddEvent("next", 1.5f, recorder.Record("next"));
    timeline.Tick(0.0f);
    timeline.Tick(2.0f);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("adder", "soon", "next"));
    timeline.Tick(2.0f);
    EXPECT_THAT(recorder.TakeNames(), IsEmpty());
    timeline.Tick(2.0f);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("late"));
}

TEST(TimelineReentrancyTest, EventAddedBeforeTheLabelDuringAJump) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("a", 0.5f, [&](float) {
        recorder.fired.push_back({"a", 0.0f});
        timeline.AddEvent("", 0.6f, recorder.Record("inserted"));
    });
    timeline.AddEvent("label", 1.0f, recorder.Record("label"));
    timeline.AddEvent("", 1.0f, recorder.Record("after label"));
    timeline.JumpTo("label", false);
    EXPECT_THAT(recorder.Names(), ElementsAre("a", "inserted", "label"));
}

TEST(TimelineReentrancyTest, BreakAndAddFromACallback) {
    Timeline timeline;
    TimelineRecorder recorder;
    timeline.AddEvent("", 0.5f, [&](float) {
        for (int i = 0; i < 40; ++i) {
            timeline.Break();
            timeline.AddEvent("s" + std::to_string(i), 1.0f + static_cast<float>(i), recorder.Record("s"));
        }
    });
    timeline.AddEvent("", 0.7f, recorder.Record("rest"));
    timeline.Tick(0.0f);
    timeline.Tick(1.0f);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("rest"));
    EXPECT_EQ(timeline.SegmentCount(), 41u);
    timeline.JumpTo("s39", true);
    EXPECT_EQ(timeline.CurrentSegment(), 40);
}

TEST(TimelineReentrancyTest, TickFromAPriorityLerp) {
    // Nested steps share the lerp queue; the outer pass must keep its own entries.
    Timeline timeline;
    TimelineRecorder recorder;
    int depth = 0;
    timeline.AddLerp(
        "", 0.0f, 2.0f,
        [&](float) {
            recorder.fired.push_back({"nesting", 0.0f});
            if (depth++ == 1) timeline.Tick(0.1f);
        },
        1);
    for (int i = 0; i < 32; ++i)
        timeline.AddLerp("", 0.0f, 2.0f, recorder.Record("p" + std::to_string(i % 3)), 2 + i % 3);
    timeline.Tick(0.0f);
    // Outer walk (33), outer pass: nesting runs the nested step (33 + 33), then the
    // outer pass goes on with its own 32.
    EXPECT_EQ(recorder.fired.size(), 33u + 1u + 66u + 32u);
}

}  // namespace
}  // namespace Quillane::Player
