/*
 * Tests Timeline::JumpTo: which events fire on the way to a label, where position and segment end
 * up, and what happens when an event asks for another jump or a stop while a jump is running. The
 * fixture builds one fixed timeline whose callbacks record their name and elapsed time and then
 * run an action if the test has set one. Its tests bring the timeline to a starting point, jump,
 * and compare the names that fired.
 */
#include "runtime/Timeline.h"

#include "TimelineRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using ::testing::ElementsAre;
using Names = std::vector<std::string>;

// Three segments:
//   0: a0 0, z0 0, a1 999, a2 1999
//   1 (from 1999): b0 2499, b1 2999, an unlabelled event recorded as b1x at 2999, b2 3999
//   2 (from 3999): c0 4999, c1 5999
// An event named in `actions` runs that action after it is recorded.
class TimelineJumpTest : public ::testing::Test {
protected:
    // An event at s seconds lies at position 1000 * s - 1, so b0 at 2.5 is at 2499, while time 0
    // stays 0. Two pairs share a time, a0 with z0 and b1 with b1x, which lets the tests tell a
    // jump that ends right at a label from one that finishes all events of that moment.
    void SetUp() override {
        Add("a0", 0.0f);
        Add("z0", 0.0f);
        Add("a1", 1.0f);
        Add("a2", 2.0f);
        timeline.Break();
        Add("b0", 2.5f);
        Add("b1", 3.0f);
        timeline.AddEvent("", 3.0f, Callback("b1x"));
        Add("b2", 4.0f);
        timeline.Break();
        Add("c0", 5.0f);
        Add("c1", 6.0f);
    }

    void Add(const std::string& name, float seconds) { timeline.AddEvent(name, seconds, Callback(name)); }

    // The recording function is made once, when the event is added, but actions is searched each
    // time the event fires, so a test can set or clear actions after SetUp. The name is recorded
    // first, so events set off by the action come after it in the list.
    Timeline::Callback Callback(const std::string& name) {
        return [this, name, record = recorder.Record(name)](float elapsed) {
            record(elapsed);
            const auto action = actions.find(name);
            if (action != actions.end()) action->second();
        };
    }

    // Stop removes the events, without which SetUp would add a second set. The recorder and
    // actions are left as they are for the test to clear.
    void Rebuild() {
        timeline.Stop();
        SetUp();
    }

    // The label is captured by value, because the action runs after this call has returned.
    void RequestJump(const std::string& name, std::optional<std::string> label) {
        actions[name] = [this, label] { timeline.JumpTo(label, true); };
    }

    // As the engine starts a state: the begin event, then the first frame.
    void Start() {
        timeline.JumpTo(std::nullopt, false);
        timeline.Tick(0.0f);
    }

    Timeline timeline;
    TimelineRecorder recorder;
    std::map<std::string, std::function<void()>> actions;
};

struct JumpCase {
    const char* name;
    std::function<void(Timeline&)> setup;
    std::optional<std::string> label;
    // True lets events that share the label's time but come after it fire as well: a jump to b1
    // then ends with b1x, and with false it ends with b1.
    bool isPlaying;
    Names fired;
    int32_t position;
    int32_t segment;
};

// Leaves a2, at 1999, as the next event, which is why the forward cases begin with it.
void PlayFirstSegment(Timeline& timeline) {
    timeline.JumpTo(std::nullopt, false);
    timeline.Tick(0.0f);
    timeline.Tick(1.5f);  // 1499 in segment 0
}

void EndOfSecondSegment(Timeline& timeline) {
    PlayFirstSegment(timeline);
    timeline.JumpTo("b2", false);  // 3999 in segment 1
}

void ThirdSegment(Timeline& timeline) {
    PlayFirstSegment(timeline);
    timeline.JumpTo("c0", false);  // 4999 in segment 2
}

TEST_F(TimelineJumpTest, JumpTable) {
    // A jump to an earlier segment replays from the start: c0 to b1 fires a0 up to b1x. Within the
    // current segment a playing jump back does nothing, while one that is not playing replays. A
    // jump to none returns to segment 0 and fires a0, or with playing also z0, but the position
    // stays at 3999.
    const JumpCase cases[] = {
        {"forward, playing", PlayFirstSegment, "b1", true, {"a2", "b0", "b1", "b1x"}, 2999, 1},
        {"forward, not playing", PlayFirstSegment, "b1", false, {"a2", "b0", "b1"}, 2999, 1},
        {"forward over a segment",
         PlayFirstSegment,
         "c0",
         true,
         {"a2", "b0", "b1", "b1x", "b2", "c0"},
         4999,
         2},
        {"forward before the first tick",
         [](Timeline&) {},
         "b0",
         true,
         {"a0", "z0", "a1", "a2", "b0"},
         2499,
         1},
        {"backward", ThirdSegment, "b1", true, {"a0", "z0", "a1", "a2", "b0", "b1", "b1x"}, 2999, 1},
        {"same segment, playing", EndOfSecondSegment, "b1", true, {}, 3999, 1},
        {"same segment, not playing",
         EndOfSecondSegment,
         "b1",
         false,
         {"a0", "z0", "a1", "a2", "b0", "b1"},
         2999,
         1},
        {"unknown label", EndOfSecondSegment, "nowhere", false, {}, 3999, 1},
        {"empty label", EndOfSecondSegment, "", false, {}, 3999, 1},
        {"none, not playing", EndOfSecondSegment, std::nullopt, false, {"a0"}, 3999, 0},
        {"none, playing", EndOfSecondSegment, std::nullopt, true, {"a0", "z0"}, 3999, 0},
    };
    for (const JumpCase& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        c.setup(timeline);
        // Drops what the setup fired, so that only the jump itself is compared.
        recorder.fired.clear();
        timeline.JumpTo(c.label, c.isPlaying);
        EXPECT_EQ(recorder.Names(), c.fired);
        EXPECT_EQ(timeline.Position(), c.position);
        EXPECT_EQ(timeline.CurrentSegment(), c.segment);
    }
}

// The jump to none fires a0 alone; the first tick then fires both events at time 0, a0 again and
// z0.
TEST_F(TimelineJumpTest, StartOfAStateFiresTheFirstEventTwice) {
    Start();
    EXPECT_THAT(recorder.Names(), ElementsAre("a0", "a0", "z0"));
}

// Elapsed is the distance in seconds from the event to the target. With b1 at 2999, a0 at 0 lies
// 2.999 back and b0 at 2499 lies 0.5 back.
TEST_F(TimelineJumpTest, JumpBackTellsEachEventHowLongAgoItWas) {
    ThirdSegment(timeline);
    recorder.fired.clear();
    timeline.JumpTo("b1", true);
    std::map<std::string, float> elapsed;
    for (const auto& entry : recorder.fired) elapsed[entry.name] = entry.value;
    EXPECT_FLOAT_EQ(elapsed["a0"], 2.999f);
    EXPECT_FLOAT_EQ(elapsed["a2"], 1.0f);
    EXPECT_FLOAT_EQ(elapsed["b0"], 0.5f);
    EXPECT_FLOAT_EQ(elapsed["b1"], 0.0f);
}

TEST_F(TimelineJumpTest, JumpAskedDuringAJumpRunsAfterIt) {
    struct Case {
        const char* name;
        std::map<std::string, std::optional<std::string>> requests;
        Names fired;
        int32_t position;
    };
    // A request waits until the running jump has finished, b1x included. In the third row b0 asks
    // for c1 and b1, firing later, asks for c0; the later request replaces the earlier, so the
    // timeline ends at 4999. A request for none drops the waiting one and starts nothing itself.
    const Case cases[] = {
        {"x after y", {{"b0", "c1"}}, {"a2", "b0", "b1", "b1x", "b2", "c0", "c1"}, 5999},
        {"y again is ignored", {{"b0", "b1"}}, {"a2", "b0", "b1", "b1x"}, 2999},
        {"the last request wins", {{"b0", "c1"}, {"b1", "c0"}}, {"a2", "b0", "b1", "b1x", "b2", "c0"}, 4999},
        {"none cancels", {{"b0", "c1"}, {"b1", std::nullopt}}, {"a2", "b0", "b1", "b1x"}, 2999},
        {"unknown label", {{"b0", "nowhere"}}, {"a2", "b0", "b1", "b1x"}, 2999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rebuild();
        PlayFirstSegment(timeline);
        recorder.fired.clear();
        for (const auto& [name, label] : c.requests) RequestJump(name, label);
        timeline.JumpTo("b1", true);
        // A leftover action would also run in the next row, which may set none for that event.
        actions.clear();
        EXPECT_EQ(recorder.Names(), c.fired);
        EXPECT_EQ(timeline.Position(), c.position);
    }
}

TEST(TimelineJumpChainTest, QueuedJumpsRunOneAfterAnotherNotNested) {
    // Every label asks for the next one; each queued jump must run at the depth of the
    // first, or a long chain would exhaust the stack.
    Timeline timeline;
    constexpr int Labels = 6;
    std::vector<const void*> frames;
    for (int i = 0; i < Labels; ++i) {
        timeline.AddEvent("l" + std::to_string(i), 0.0f, [&timeline, &frames, i](float) {
            // The stack address of this callback's own frame, from a compiler builtin. Equal
            // addresses mean equal call depth; a jump run inside another would move the frame.
            frames.push_back(__builtin_frame_address(0));
            // In the last jump l4 asks for l5, which is already the target. That request comes to
            // nothing and l5 asks for no more, so the chain ends.
            if (i + 1 < Labels) timeline.JumpTo("l" + std::to_string(i + 1), false);
        });
    }
    // Six labels make 1 + 2 + 3 + 4 + 5 + 6 = 21 calls, as each jump replays the labels before its
    // own.
    timeline.JumpTo("l0", false);
    // The jump to label k fires labels 0 to k.
    ASSERT_EQ(frames.size(), static_cast<std::size_t>(Labels * (Labels + 1) / 2));
    for (const void* frame : frames) EXPECT_EQ(frame, frames.front());
}

TEST_F(TimelineJumpTest, StopEndsAJump) {
    PlayFirstSegment(timeline);
    recorder.fired.clear();
    // The stop comes from inside a callback of the running jump, so neither b1 nor the queued jump
    // to c1 may follow.
    actions["b0"] = [this] { timeline.Stop(); };
    RequestJump("a2", "c1");  // queued before the stop, dropped by it
    timeline.JumpTo("b1", true);
    actions.clear();
    EXPECT_THAT(recorder.Names(), ElementsAre("a2", "b0"));
    // Stop leaves one empty segment, so events can be added again without a Break.
    EXPECT_EQ(timeline.SegmentCount(), 1u);
    EXPECT_FALSE(timeline.HasEvent("b1"));
    EXPECT_EQ(timeline.Position(), 0);
    EXPECT_EQ(timeline.CurrentSegment(), 0);

    // The jump state was reset: a new jump runs at once instead of being queued.
    timeline.AddEvent("fresh", 1.0f, recorder.Record("fresh"));
    timeline.JumpTo("fresh", false);
    EXPECT_EQ(timeline.Position(), 999);
    EXPECT_THAT(recorder.Names(), ElementsAre("a2", "b0", "fresh"));
}

}  // namespace
}  // namespace Quillane::Player
