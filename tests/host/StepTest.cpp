#include "host/Completion.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "tests/host/Recorder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

using Testing::Journal;
using Testing::Recorder;
using Frames = std::vector<std::int64_t>;

class StepTest : public ::testing::Test {
protected:
    std::int64_t Frame() const { return host.GetClock().FrameCount(); }

    // Before the host, whose teardown still writes into it.
    Journal journal;
    ScopedContext context;
    Host host;
};

// Sets a flag when the step's frame is released, however the step ends.
struct ReleaseFlag {
    bool* released;
    ~ReleaseFlag() { *released = true; }
};

Step CountFrames(const Clock& clock, Frames& seen, int resumes) {
    seen.push_back(clock.FrameCount());
    for (int i = 0; i < resumes; ++i) {
        co_await NextFrame();
        seen.push_back(clock.FrameCount());
    }
}

TEST_F(StepTest, RunsAtOnceThenOncePerFrame) {
    Frames seen;
    const StepHandle step = host.StartStep(CountFrames(host.GetClock(), seen, 3));
    EXPECT_EQ(seen, Frames{0});
    host.RunFrames(5);
    EXPECT_EQ(seen, (Frames{0, 1, 2, 3}));
    EXPECT_TRUE(step.IsDone());
    EXPECT_EQ(step.Result(), StepResult::Completed);
    EXPECT_EQ(host.RunningStepCount(), 0u);
}

TEST_F(StepTest, ResumesBetweenUpdateAndLateUpdate) {
    GameObject& object = host.CreateObject("a");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "r");
    host.RunFrame();
    recorder.StartStep([](Journal& j) -> Step {
        co_await NextFrame();
        j.Add("step");
    }(journal));
    journal.Take();
    host.RunFrame();
    EXPECT_EQ(journal.Take(), (std::vector<std::string>{"r:Update", "step", "r:LateUpdate"}));
}

TEST_F(StepTest, StartedDuringUpdateWaitsForTheNextFrame) {
    GameObject& object = host.CreateObject("a");
    Frames seen;
    object.AddComponent<Recorder>(journal, "r").On("Update", [&] {
        if (Frame() == 2) host.StartStep(CountFrames(host.GetClock(), seen, 1));
    });
    host.RunFrames(4);
    EXPECT_EQ(seen, (Frames{2, 3}));
}

TEST_F(StepTest, WaitSecondsResumesOnTheExactFrame) {
    struct Case {
        int fps;
        float seconds;
        int framesBefore;  // frames run before the step starts
        std::int64_t resumeFrame;
    };
    const std::vector<Case> cases = {
        {30, 1.0f, 0, 30}, {30, 1.0f, 5, 35}, {30, 0.5f, 0, 15}, {30, 2.0f, 1000, 1060},
        {30, 0.0f, 0, 1},  {30, -1.0f, 3, 4}, {30, 0.01f, 0, 1}, {30, 1.0f / 30.0f, 0, 1},
        {30, 0.04f, 0, 2}, {60, 1.0f, 0, 60}, {24, 1.0f, 0, 24}, {30, 31.0f, 0, 930},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fps << " fps, " << c.seconds << " s after " << c.framesBefore);
        ScopedContext fresh;
        Host local;
        local.GetClock().SetTargetFrameRate(c.fps);
        local.RunFrames(c.framesBefore);
        std::int64_t resumed = -1;
        const Clock& clock = local.GetClock();
        local.StartStep([](const Clock& clock, float s, std::int64_t& at) -> Step {
            co_await WaitSeconds(s);
            at = clock.FrameCount();
        }(clock, c.seconds, resumed));
        while (resumed < 0 && clock.FrameCount() < c.framesBefore + 2000) local.RunFrame();
        EXPECT_EQ(resumed, c.resumeFrame);
    }
}

TEST_F(StepTest, RetryWaitsAddUpOnTheHostClock) {
    // A retry loop that doubles its wait: 1 + 2 + 4 + 8 + 16 seconds.
    Frames attempts;
    host.StartStep([](const Clock& clock, Frames& at) -> Step {
        float wait = 0.0f;
        for (int attempt = 0; attempt < 6; ++attempt) {
            at.push_back(clock.FrameCount());
            wait = wait == 0.0f ? 1.0f : wait * 2.0f;
            if (attempt < 5) co_await WaitSeconds(wait);
        }
    }(host.GetClock(), attempts));
    host.RunFrames(31 * 30 + 5);
    EXPECT_EQ(attempts, (Frames{0, 30, 90, 210, 450, 930}));
}

TEST_F(StepTest, WaitsForACallback) {
    Completion<std::string> reply;
    std::string got;
    Frames resumedAt;
    host.StartStep([](Completion<std::string> r, std::string& out, Frames& at, const Clock& clock) -> Step {
        out = co_await r;
        at.push_back(clock.FrameCount());
    }(reply, got, resumedAt, host.GetClock()));
    auto callback = reply.Completer();
    GameObject& object = host.CreateObject("server");
    object.AddComponent<Recorder>(journal, "r").On("Update", [&] {
        if (Frame() == 3) {
            callback("body");
            callback("ignored: the first result wins");
        }
    });
    host.RunFrames(2);
    EXPECT_TRUE(resumedAt.empty());
    host.RunFrames(3);
    EXPECT_EQ(got, "body");
    EXPECT_EQ(resumedAt, Frames{3}) << "resumes in the step pass of the frame the callback came in";
}

TEST_F(StepTest, CompletionDoneBeforeTheAwaitDoesNotSuspend) {
    Completion<> done;
    done.Complete();
    bool passed = false;
    host.StartStep([](Completion<> c, bool& flag) -> Step {
        co_await c;
        flag = true;
    }(done, passed));
    EXPECT_TRUE(passed);
}

TEST_F(StepTest, CallbackAfterTheStepStoppedChangesNothing) {
    Completion<int> reply;
    const StepHandle step = host.StartStep([](Completion<int> r) -> Step { co_await r; }(reply));
    step.Stop();
    EXPECT_EQ(step.Result(), StepResult::Stopped);
    reply.Completer()(7);
    host.RunFrame();
    EXPECT_TRUE(reply.IsComplete());
}

TEST_F(StepTest, WaitUntilChecksEveryStepPass) {
    int counter = 0;
    GameObject& object = host.CreateObject("a");
    object.AddComponent<Recorder>(journal, "r").On("Update", [&] { ++counter; });
    Frames resumed;
    host.StartStep([](int& c, Frames& at, const Clock& clock) -> Step {
        co_await WaitUntil([&c] { return c >= 4; });
        at.push_back(clock.FrameCount());
        co_await WaitUntil([] { return true; });
        at.push_back(clock.FrameCount());
    }(counter, resumed, host.GetClock()));
    host.RunFrames(6);
    EXPECT_EQ(resumed, (Frames{4, 4}));
}

TEST_F(StepTest, OwnedStepsStopWithTheirOwner) {
    struct Case {
        const char* what;
        std::function<StepHandle(GameObject& parent, GameObject& child, Recorder& onChild)> start;
        std::function<void(GameObject& parent, Recorder& onChild)> destroy;
    };
    auto forever = [](bool& released) -> Step {
        ReleaseFlag flag{&released};
        for (;;) co_await NextFrame();
    };
    bool released = false;
    const std::vector<Case> cases = {
        {"component owner destroyed",
         [&](GameObject&, GameObject&, Recorder& r) { return r.StartStep(forever(released)); },
         [](GameObject&, Recorder& r) { r.Destroy(); }},
        {"object owner destroyed",
         [&](GameObject& p, GameObject&, Recorder&) { return p.StartStep(forever(released)); },
         [](GameObject& p, Recorder&) { p.Destroy(); }},
        {"component below a destroyed parent",
         [&](GameObject&, GameObject&, Recorder& r) { return r.StartStep(forever(released)); },
         [](GameObject& p, Recorder&) { p.Destroy(); }},
        {"object below a destroyed parent",
         [&](GameObject&, GameObject& c, Recorder&) { return c.StartStep(forever(released)); },
         [](GameObject& p, Recorder&) { p.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        released = false;
        GameObject& parent = host.CreateObject("parent");
        const Handle<GameObject> parentRef(parent);
        GameObject& child = host.CreateObject("child", &parent);
        Recorder& onChild = child.AddComponent<Recorder>(journal, "r");
        const StepHandle step = c.start(parent, child, onChild);
        std::vector<StepResult> reported;
        step.OnDone([&](StepResult result) { reported.push_back(result); });
        host.RunFrames(2);
        EXPECT_FALSE(step.IsDone());
        c.destroy(parent, onChild);
        host.RunFrame();
        EXPECT_TRUE(released);
        EXPECT_EQ(step.Result(), StepResult::Stopped);
        EXPECT_EQ(reported, std::vector<StepResult>{StepResult::Stopped});
        if (parentRef) parentRef->Destroy();
        host.RunFrame();
    }
    EXPECT_EQ(host.RunningStepCount(), 0u);
}

TEST_F(StepTest, ExceptionEndsThatStepOnly) {
    Quillane::Testing::LogCapture log;
    GameObject& object = host.CreateObject("worker");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "r");
    bool released = false;
    const StepHandle failing = recorder.StartStep([](bool& flag) -> Step {
        ReleaseFlag guard{&flag};
        co_await NextFrame();
        throw std::runtime_error("lost the connection");
    }(released));
    Frames seen;
    const StepHandle healthy = host.StartStep(CountFrames(host.GetClock(), seen, 3));
    host.RunFrames(4);
    EXPECT_EQ(failing.Result(), StepResult::Failed);
    EXPECT_TRUE(released);
    EXPECT_EQ(healthy.Result(), StepResult::Completed);
    EXPECT_EQ(seen, (Frames{0, 1, 2, 3}));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              std::vector<std::string>{
                  "A step of Quillane::Host::Testing::Recorder on \"worker\" failed: lost the connection"});
}

TEST_F(StepTest, ExceptionBeforeTheFirstSuspension) {
    Quillane::Testing::LogCapture log;
    const StepHandle step = host.StartStep([]() -> Step {
        throw std::runtime_error("bad start");
        co_return;
    }());
    EXPECT_EQ(step.Result(), StepResult::Failed);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"A step failed: bad start"});
}

TEST_F(StepTest, ThrowingConditionFailsTheStep) {
    Quillane::Testing::LogCapture log;
    const StepHandle step = host.StartStep([]() -> Step {
        int calls = 0;
        co_await WaitUntil([&calls] {
            if (++calls > 1) throw std::runtime_error("condition broke");
            return false;
        });
    }());
    host.RunFrame();
    EXPECT_EQ(step.Result(), StepResult::Failed);
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"A step failed: condition broke"});
}

TEST_F(StepTest, StopFromInsideEndsAtTheNextSuspension) {
    StepHandle self;
    std::vector<std::string> trace;
    self = host.StartStep([](StepHandle& me, std::vector<std::string>& t) -> Step {
        co_await NextFrame();
        me.Stop();
        t.push_back("after stop, before suspending");
        co_await NextFrame();
        t.push_back("never");
    }(self, trace));
    host.RunFrames(3);
    EXPECT_EQ(trace, std::vector<std::string>{"after stop, before suspending"});
    EXPECT_EQ(self.Result(), StepResult::Stopped);
}

TEST_F(StepTest, OneStepStopsAnotherDuringThePass) {
    Frames seen;
    const StepHandle victim = host.StartStep(CountFrames(host.GetClock(), seen, 10));
    host.StartStep([](StepHandle v) -> Step {
        co_await NextFrame();
        co_await NextFrame();
        v.Stop();
    }(victim));
    host.RunFrames(4);
    EXPECT_EQ(seen, (Frames{0, 1, 2}));
    EXPECT_EQ(victim.Result(), StepResult::Stopped);
}

TEST_F(StepTest, CompletionCallbacks) {
    std::vector<StepResult> early, late;
    const StepHandle step = host.StartStep([]() -> Step { co_await NextFrame(); }());
    step.OnDone([&](StepResult r) { early.push_back(r); });
    host.RunFrame();
    step.OnDone([&](StepResult r) { late.push_back(r); });
    EXPECT_EQ(early, std::vector<StepResult>{StepResult::Completed});
    EXPECT_EQ(late, std::vector<StepResult>{StepResult::Completed});

    const StepHandle none;
    EXPECT_TRUE(none.IsDone());
    none.Stop();
    EXPECT_EQ(none.Result(), StepResult::Stopped);
}

TEST_F(StepTest, HostTeardownStopsSteps) {
    bool released = false;
    StepHandle step;
    {
        Host local;
        step = local.StartStep([](bool& flag) -> Step {
            ReleaseFlag guard{&flag};
            for (;;) co_await NextFrame();
        }(released));
        local.RunFrames(2);
    }
    EXPECT_TRUE(released);
    EXPECT_EQ(step.Result(), StepResult::Stopped);
    step.Stop();
}

TEST_F(StepTest, NoStepStartsForAnOwnerBeingTornDown) {
    Quillane::Testing::LogCapture log;
    GameObject& object = host.CreateObject("a");
    Recorder& recorder = object.AddComponent<Recorder>(journal, "r");
    StepHandle late;
    recorder.On("OnDestroy", [&] {
        late = recorder.StartStep([]() -> Step {
            for (;;) co_await NextFrame();
        }());
    });
    object.Destroy();
    host.RunFrame();
    EXPECT_TRUE(late.IsDone());
    EXPECT_EQ(host.RunningStepCount(), 0u);
    EXPECT_EQ(log.Texts(LogLevel::Warning).size(), 1u);
}

}  // namespace
}  // namespace Quillane::Host
