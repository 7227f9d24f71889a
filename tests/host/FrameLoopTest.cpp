/*
 * Runs whole frames on a Host and reads the order of events from a Journal. A frame takes input
 * first, then the services, Start and Update, the waiting steps, and LateUpdate last. The tests
 * rely on that order: a service can complete a reply that a step picks up in the same frame, and
 * key presses fed by the input source are visible for that one frame.
 */
#include "host/Completion.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "tests/host/Recorder.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

using Testing::Journal;
using Testing::Recorder;
using Lines = std::vector<std::string>;

// Member order matters: the host is built inside the scoped context and destroyed before it, and
// the journal outlives both.
class FrameLoopTest : public ::testing::Test {
protected:
    Journal journal;
    ScopedContext context;
    Host host;
};

TEST_F(FrameLoopTest, PhasesRunInOrder) {
    GameObject& object = host.CreateObject("a");
    object.AddComponent<Recorder>(journal, "r");
    host.SetInputSource([&](Input&) { journal.Add("input"); });
    host.AddFrameService([&] { journal.Add("service 1"); });
    host.AddFrameService([&] { journal.Add("service 2"); });
    // The journal comes in as a parameter and not as a capture. The lambda object dies at the end
    // of this statement, while the coroutine lives on, and a capture would dangle at its next
    // resume.
    host.StartStep([](Journal& j) -> Step {
        for (;;) {
            co_await NextFrame();
            j.Add("step");
        }
    }(journal));
    // Drops what the setup logged, so that the comparison covers just the frame.
    journal.Take();
    host.RunFrame();
    EXPECT_EQ(journal.Take(),
              (Lines{"input", "service 1", "service 2", "r:Start", "r:Update", "step", "r:LateUpdate"}));
}

TEST_F(FrameLoopTest, ServicesCanBeRemovedEvenFromInside) {
    // Declared ahead of its value because the first service captures it by reference; it is filled
    // in before any frame runs.
    Host::ServiceId second = 0;
    const Host::ServiceId first = host.AddFrameService([&] {
        journal.Add("first");
        host.RemoveFrameService(second);
    });
    second = host.AddFrameService([&] { journal.Add("second"); });
    host.AddFrameService([&] {
        journal.Add("third");
        host.AddFrameService([&] { journal.Add("added"); });
    });
    host.RunFrame();
    // Changes made inside a service take effect in the running frame: "second" is removed before
    // its turn, and the service added by "third" still runs.
    EXPECT_EQ(journal.Take(), (Lines{"first", "third", "added"}));
    host.RemoveFrameService(first);
    host.RunFrame();
    // "third" adds one more service on each run, so the second frame has two: the one from frame 1
    // and the new one.
    EXPECT_EQ(journal.Take(), (Lines{"third", "added", "added"}));
}

TEST_F(FrameLoopTest, ThrowingServiceOrInputSourceIsLogged) {
    Quillane::Testing::LogCapture log;
    host.SetInputSource([](Input&) { throw std::runtime_error("no terminal"); });
    host.AddFrameService([] { throw std::runtime_error("poll failed"); });
    host.AddFrameService([&] { journal.Add("next service"); });
    // Each failure is caught on its own: the input source's exception does not stop the services,
    // nor does a failing service stop the next one.
    host.RunFrame();
    EXPECT_EQ(journal.Take(), Lines{"next service"});
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (Lines{"The input source failed: no terminal", "Frame service 1 failed: poll failed"}));
}

TEST_F(FrameLoopTest, ServiceDeliveryReachesThisFramesSteps) {
    // A transport that completes a request during its poll in frame 3.
    Completion<int> reply;
    // The completer reaches the same reply that the step awaits.
    host.AddFrameService([&, deliver = reply.Completer()] {
        if (host.GetClock().FrameCount() == 3) deliver(200);
    });
    std::optional<std::int64_t> resumedAt;
    host.StartStep([](Completion<int> r, std::optional<std::int64_t>& at, const Clock& clock) -> Step {
        EXPECT_EQ(co_await r, 200);
        at = clock.FrameCount();
    }(reply, resumedAt, host.GetClock()));
    // One frame more than needed: a step resumed a frame late would record 4 and fail the check
    // instead of leaving the value empty.
    host.RunFrames(4);
    EXPECT_EQ(resumedAt, 3);
}

TEST_F(FrameLoopTest, InputEdgesLastOneFrame) {
    struct Frame {
        std::function<void(Input&)> feed;
        bool down, held;
        float x, y;
        bool space, digit3;
    };
    // Down and key states last for the frame of the press, while held and the pointer position
    // stay until changed. The press at (10, 20) gives down and held, the empty second frame held
    // only, and the release in the third clears held.
    const std::vector<Frame> frames = {
        {[](Input& in) {
             in.PressPrimary(10, 20);
             in.PressKey(Key::Space);
         },
         true, true, 10, 20, true, false},
        {[](Input&) {}, false, true, 10, 20, false, false},
        {[](Input& in) {
             in.ReleasePrimary();
             in.MovePointer(5, 6);
             in.PressKey(*KeyFromChar('3'));
         },
         false, false, 5, 6, false, true},
        {[](Input&) {}, false, false, 5, 6, false, false},
    };
    std::size_t at = 0;
    host.GetInput().SetScreenSize(1080, 1920);
    // Captures the index by reference, so each RunFrame feeds the entry that the loop is at.
    host.SetInputSource([&](Input& in) { frames[at].feed(in); });
    for (; at < frames.size(); ++at) {
        host.RunFrame();
        const Input& in = host.GetInput();
        const Frame& f = frames[at];
        SCOPED_TRACE(at);
        EXPECT_EQ(in.PrimaryDown(), f.down);
        EXPECT_EQ(in.PrimaryHeld(), f.held);
        EXPECT_EQ(in.PointerX(), f.x);
        EXPECT_EQ(in.PointerY(), f.y);
        EXPECT_EQ(in.KeyDown(Key::Space), f.space);
        EXPECT_EQ(in.KeyDown(Key::Digit3), f.digit3);
        EXPECT_EQ(in.AnyKeyDown(), f.space || f.digit3);
        EXPECT_EQ(in.ScreenWidth(), 1080);
        EXPECT_EQ(in.ScreenHeight(), 1920);
    }
}

TEST(InputTest, KeysFromTypedCharacters) {
    struct Case {
        char c;
        std::optional<Key> key;
    };
    // Letters map alike in both cases, and both line endings give Return. The characters without a
    // key include the ASCII neighbours of each range, such as '/' and ':' around the digits, which
    // catches a bound that is off by one.
    const std::vector<Case> cases = {
        {'0', Key::Digit0},  {'9', Key::Digit9},   {'a', Key::A},         {'z', Key::Z},
        {'A', Key::A},       {'Q', Key::Q},        {' ', Key::Space},     {'\n', Key::Return},
        {'\r', Key::Return}, {'\t', Key::Tab},     {'\x1b', Key::Escape}, {'\x7f', Key::Backspace},
        {'!', std::nullopt}, {'\0', std::nullopt}, {'/', std::nullopt},   {':', std::nullopt},
        {'@', std::nullopt}, {'[', std::nullopt},  {'`', std::nullopt},   {'{', std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyFromChar(c.c), c.key) << int(c.c);
}

}  // namespace
}  // namespace Quillane::Host
