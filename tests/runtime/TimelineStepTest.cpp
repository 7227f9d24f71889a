// Forward steps go straight to what they can fire instead of walking the events they have
// passed; these check that they still fire exactly what a walk over every event fires.
#include "runtime/Timeline.h"

#include "TimelineRecorder.h"
#include "runtime/Clamp01.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Player {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Firing = std::pair<std::string, float>;

// The timeline's events as plain rows, and one step of the walk over every one of them.
struct Row {
    std::string name;
    int32_t time;
    bool lerp;
    // In milliseconds, with start and duration truncated one by one before they are added: 1.0 s
    // and 1.0 s give 999 + 999 = 1998, not 1999.
    int32_t end;
    float inverseDuration;
    int32_t priority;
};

// The reference model for a forward step. Rows must be sorted by time, with equal times in the
// order added, or the early break would lose rows and the firing order would differ. Pass -1 as
// `from` for the first tick, so that time 0 counts as not yet passed.
std::vector<Firing> WalkEveryRow(const std::vector<Row>& rows, int32_t from, int32_t to) {
    std::vector<Firing> fired;
    std::vector<const Row*> queue;
    const auto elapsed = [](int32_t to, int32_t time) { return static_cast<float>(to - time); };
    for (const Row& row : rows) {
        if (row.time > to) break;
        if (!row.lerp) {
            // The step excludes its start and includes its end: 499 to 999 fires an event at 999
            // with 0, but not one at 499.
            if (from < row.time) fired.emplace_back(row.name, elapsed(to, row.time) * 0.001f);
            continue;
        }
        // An end equal to the step's start still counts, so a lerp that ended exactly there gets
        // one more call, clamped to 1.
        if (row.end >= from)
            fired.emplace_back(row.name, Clamp01(row.inverseDuration * elapsed(to, row.time)));
        // Queued even if it has ended, as the test against `to` below decides. With an end at 999,
        // a step from 900 to 999 applies the lerp twice, a step from 900 to 1000 once.
        if (row.priority >= 1) queue.push_back(&row);
    }
    std::stable_sort(queue.begin(), queue.end(),
                     [](const Row* a, const Row* b) { return a->priority < b->priority; });
    for (const Row* row : queue) {
        if (row->end >= to)
            fired.emplace_back(row->name, Clamp01(row->inverseDuration * elapsed(to, row->time)));
    }
    return fired;
}

// Empties the recorder too, so each comparison sees one step. The floats are later compared
// exactly, not within a tolerance.
std::vector<Firing> Take(TimelineRecorder& recorder) {
    std::vector<Firing> fired;
    for (const auto& entry : recorder.fired) fired.emplace_back(entry.name, entry.value);
    recorder.fired.clear();
    return fired;
}

TEST(TimelineStepTest, ForwardStepsFireWhatAWalkOverEveryEventFires) {
    struct Case {
        unsigned seed;
        int events;
        float frame;  // seconds a tick
    };
    const Case cases[] = {{1, 300, 1.0f / 30.0f}, {2, 300, 0.25f}, {3, 40, 1.3f}, {4, 600, 0.002f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        std::mt19937 random(c.seed);
        std::uniform_real_distribution<float> at(0.0f, 12.0f);
        // From 2 ms up, because a lerp that truncates to 0 ms turns into an event, which a lerp
        // row does not model.
        std::uniform_real_distribution<float> lasting(0.002f, 4.0f);
        Timeline timeline;
        TimelineRecorder recorder;
        std::vector<Row> rows;
        for (int i = 0; i < c.events; ++i) {
            const std::string name = std::to_string(i);
            // Some times repeat exactly, so equal times keep the order they were added in.
            const float time = random() % 5 == 0 ? static_cast<float>(random() % 12) : at(random);
            if (random() % 2 == 0) {
                timeline.AddEvent(name, time, recorder.Record(name));
                rows.push_back({name, Timeline::ToMilliseconds(time), false, 0, 0.0f, 0});
                continue;
            }
            const float duration = lasting(random);
            // Gives -1 to 3: the lower two stay out of the priority pass, the others share three
            // levels and so often tie.
            const int32_t priority = static_cast<int32_t>(random() % 5) - 1;
            timeline.AddLerp(name, time, duration, recorder.Record(name), priority);
            const int32_t start = Timeline::ToMilliseconds(time);
            rows.push_back(
                {name, start, true, start + Timeline::ToMilliseconds(duration), 0.001f / duration, priority});
        }
        std::stable_sort(rows.begin(), rows.end(),
                         [](const Row& a, const Row& b) { return a.time < b.time; });

        timeline.Tick(0.0f);
        EXPECT_EQ(Take(recorder), WalkEveryRow(rows, -1, 0));
        int32_t position = 0;
        for (int tick = 0; tick < 20000 && !timeline.AtSegmentEnd(); ++tick) {
            // Now and then to a label, so steps also start behind the lerps already run.
            if (tick % 97 == 96 && tick < 500) {
                const Row& label = rows[static_cast<std::size_t>(tick) % rows.size()];
                timeline.JumpTo(label.name, false);
                // The model covers ticks only, so what the jump fires is thrown away and the next
                // step is measured from the label's time.
                recorder.fired.clear();
                position = label.time;
                ASSERT_EQ(timeline.Position(), position);
            }
            timeline.Tick(c.frame);
            // The step's end is taken from the timeline itself, so this checks what fires on the
            // way, not how far a tick moves.
            ASSERT_EQ(Take(recorder), WalkEveryRow(rows, position, timeline.Position()))
                << "step from " << position << " to " << timeline.Position();
            position = timeline.Position();
        }
        EXPECT_TRUE(timeline.AtSegmentEnd());
        timeline.Tick(c.frame);
        // The model cannot be used here: it would fire a lerp once more when its end equals the
        // step's start, while the timeline holds still at the segment's end.
        EXPECT_THAT(Take(recorder), IsEmpty());
    }
}

TEST(TimelineStepTest, AnEventAddedBehindARunningLerpStillFiresInTheSameStep) {
    Timeline timeline;
    TimelineRecorder recorder;
    bool added = false;
    timeline.AddLerp(
        "", 0.0f, 10.0f,
        [&](float) {
            recorder.fired.push_back({"adder", 0.0f});
            // Inside a callback Position() is still the step's start: 0 in the first two ticks,
            // 499 in the third, which is therefore the one that adds.
            if (!added && timeline.Position() > 0) {
                added = true;
                // Behind the step's start and between lerps the walk would go straight to.
                timeline.AddLerp("", 0.1f, 10.0f, recorder.Record("added lerp"), 0);
                timeline.AddEvent("", 0.2f, recorder.Record("added event"));
            }
        },
        0);
    timeline.AddEvent("", 0.1f, recorder.Record("passed"));
    timeline.AddLerp("", 0.3f, 10.0f, recorder.Record("running"), 0);
    timeline.AddEvent("", 1.0f, recorder.Record("ahead"));
    timeline.Tick(0.0f);
    timeline.Tick(0.5f);
    recorder.fired.clear();
    timeline.Tick(0.75f);
    // The added lerp is still running and takes its place by start time, between 0 and 300 ms. The
    // added event at 199 ms lies behind the step's start at 499, so it stays silent.
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("adder", "added lerp", "running", "ahead"));
    timeline.Tick(0.1f);
    EXPECT_THAT(recorder.TakeNames(), ElementsAre("adder", "added lerp", "running"));
}

TEST(TimelineStepTest, AMoveDuringTheFirstTickEndsTheRestart) {
    struct Case {
        const char* name;
        bool isPlaying;
        const char* label;
        std::vector<std::string> next;  // what the tick after the move fires
    };
    // Segment 0: start 0 (moves the timeline once), label 999, later 1999. Segment 1: far 2999.
    const Case cases[] = {
        {"back in the same segment", false, "label", {"later"}},
        {"to the start of the state", false, "", {"label", "later"}},
        {"to the next segment", true, "far", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Timeline timeline;
        TimelineRecorder recorder;
        bool moved = false;
        const std::string label = c.label;
        const bool isPlaying = c.isPlaying;
        timeline.AddEvent("start", 0.0f, [&, label, isPlaying](float) {
            recorder.fired.push_back({"start", 0.0f});
            // The move may fire this callback again, which must not ask for another move.
            if (moved) return;
            moved = true;
            if (label.empty()) {
                timeline.JumpTo(std::nullopt, isPlaying);
            } else {
                timeline.JumpTo(label, isPlaying);
            }
        });
        timeline.AddEvent("label", 1.0f, recorder.Record("label"));
        timeline.AddEvent("later", 2.0f, recorder.Record("later"));
        timeline.Break();
        timeline.AddEvent("far", 3.0f, recorder.Record("far"));
        timeline.Tick(0.0f);
        recorder.fired.clear();
        const int32_t position = timeline.Position();
        timeline.Tick(1.0f);
        // One tick is not enough: from the label at 999 it reaches 1998, a millisecond short of
        // `later`. A restart still pending would show up as another `start`.
        timeline.Tick(1.5f);
        EXPECT_EQ(recorder.TakeNames(), c.next) << "from " << position;
    }
}

}  // namespace
}  // namespace Quillane::Player
