/*
 * Drives the engine one frame or one tap at a time and compares what the probe modules wrote to
 * the journal with the expected lines. Taking the journal also empties it, so a test takes and
 * drops the lines of its setup before the step it is about. The order of the lines matters as much
 * as their text, since it shows the order in which the engine calls its modules. Switches on the
 * probes decide which commands they accept, whether they take input and where they throw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/Input.h"
#include "runtime/Engine.h"
#include "runtime/UiHitTest.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/FakeFiles.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using namespace Testing;
using Strings = std::vector<std::string>;

class EngineFrameTest : public EngineFixture {};

// After a jump two frames pass with dt 0, for the timeline and the modules; from the third
// on the real frame time counts again, and stays so.
TEST_F(EngineFrameTest, TwoFramesWithoutTimeAfterAJump) {
    ProbeA& a = AddProbe<ProbeA>("A");
    // The probe has to accept the command, or nothing would fire for it.
    a.handles = [](const Command&) { return true; };
    Engine::SetChapter(ChapterBuilder().State("S", {Plain("late", 0.05f)}).Build(), {});
    Frame();  // the first frame starts the components
    journal.Take();
    Engine::Jump("S", true, {});
    // Drops what the jump itself journals, so that the list below holds the five frames alone.
    journal.Take();
    Strings frames;
    for (int i = 0; i < 5; ++i) {
        Frame();
        for (const std::string& line : journal.Take()) frames.push_back(line);
    }
    // The command stands at 0.05 s. The third frame brings the timeline to about 0.033 s and the
    // fourth to about 0.067 s, so it fires in the fourth. Its line comes before that frame's
    // update because the timeline moves ahead of the modules.
    EXPECT_EQ(frames, (Strings{"A.UpdateModule 0.000", "A.UpdateModule 0.000", "A.UpdateModule 0.033",
                               "A.Fire late", "A.UpdateModule 0.033", "A.UpdateModule 0.033"}));
}

// Only changes made after a hand-out are noticed, once each, in the next frame, by every
// listener in registry order, with the live table.
TEST_F(EngineFrameTest, AChangeThroughTheHandedOutTableIsNotifiedOnceInTheNextFrame) {
    AddProbe<ProbeA>("A").journalUpdates = false;
    AddProbe<ProbeB>("B").journalUpdates = false;
    Frame();
    journal.Take();

    Engine::GetVariables();
    Frame();
    EXPECT_EQ(journal.Take(), Strings{}) << "handed out without a change";

    Engine::GetVariables()["x"] = "1";
    EXPECT_EQ(journal.Take(), Strings{}) << "not before the next frame";
    Frame();
    EXPECT_EQ(journal.Take(), (Strings{"A.OnVariablesChanged x=1", "B.OnVariablesChanged x=1"}));
    Frame(2);
    EXPECT_EQ(journal.Take(), Strings{}) << "one notice per change";

    // Two writes through one hand-out make a single notice that carries both new values.
    VariableTable& table = Engine::GetVariables();
    table["x"] = "2";
    table["y"] = "3";
    Frame();
    EXPECT_EQ(journal.Take(), (Strings{"A.OnVariablesChanged x=2 y=3", "B.OnVariablesChanged x=2 y=3"}));

    // A change without a hand-out (a statement of the story) is not compared.
    auto expression = Expr("e", 0.0f, "x = 5");
    // The frame before has used up the last hand-out, so nothing is left to compare this change
    // with.
    Engine::ExecuteOnce(*expression, "x = 5");
    Frame();
    EXPECT_EQ(journal.Take(), Strings{});
    // GetVariables is itself a hand-out, so the value is read after the journal has been checked.
    EXPECT_EQ(Engine::GetVariables().at("x"), "5");
}

// Gives the same answer for every pointer position, so the case table alone decides whether the
// tap is over a widget.
class OverUi final : public UiHitTest {
public:
    bool IsPointerOverUIObject(const Host::Input&) const override { return over; }
    bool over = false;
};

TEST_F(EngineFrameTest, TapDispatch) {
    // The fields up to takesB set up the tap; taken is the expected result of ProcessInput and
    // calls the expected journal. Only B can block, and it comes after A, so an empty journal in
    // the blocking cases shows that blocking is checked before any module is asked.
    struct Case {
        const char* name;
        bool requested;
        bool down;
        float x, y;
        bool overUi;
        bool blockingB, takesA, takesB;
        bool taken;
        Strings calls;
    };
    const Strings both = {"A.OnInput 10.000 20.000 1280x720", "B.OnInput 10.000 20.000 1280x720"};
    const std::vector<Case> cases = {
        {"no press", false, false, 10, 20, false, false, false, false, false, {}},
        {"nobody takes it: everyone asked", false, true, 10, 20, false, false, false, false, false, both},
        {"the first that takes it wins",
         false,
         true,
         10,
         20,
         false,
         false,
         true,
         true,
         true,
         {"A.OnInput 10.000 20.000 1280x720"}},
        {"a later one may take it", false, true, 10, 20, false, false, false, true, true, both},
        {"bottom-left corner is inside",
         false,
         true,
         0,
         0,
         false,
         false,
         false,
         false,
         false,
         {"A.OnInput 0.000 0.000 1280x720", "B.OnInput 0.000 0.000 1280x720"}},
        {"last pixel inside",
         false,
         true,
         1279.5f,
         719.5f,
         false,
         false,
         false,
         false,
         false,
         {"A.OnInput 1279.500 719.500 1280x720", "B.OnInput 1279.500 719.500 1280x720"}},
        {"right edge is outside", false, true, 1280, 20, false, false, true, true, false, {}},
        {"top edge is outside", false, true, 10, 720, false, false, true, true, false, {}},
        {"left of the screen", false, true, -0.5f, 20, false, false, true, true, false, {}},
        {"below the screen", false, true, 10, -0.5f, false, false, true, true, false, {}},
        {"over a UI widget", false, true, 10, 20, true, false, true, true, false, {}},
        {"a blocking handler swallows it", false, true, 10, 20, false, true, true, true, false, {}},
        {"a requested click skips the screen and UI tests",
         true,
         false,
         5000,
         5000,
         true,
         false,
         false,
         true,
         true,
         {"A.OnInput -1.000 -1.000 1280x720", "B.OnInput -1.000 -1.000 1280x720"}},
        {"a requested click is swallowed by a blocking handler",
         true,
         false,
         0,
         0,
         false,
         true,
         true,
         true,
         false,
         {}},
    };
    ProbeA& a = AddProbe<ProbeA>("A");
    ProbeB& b = AddProbe<ProbeB>("B");
    OverUi ui;
    UiHitTest::Install(&ui);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Host::Input input;
        // The size sets the bounds of a tap: x counts from 0 up to but not including 1280, so
        // 1279.5 is inside and 1280 is outside. The same holds for y and 720.
        input.SetScreenSize(1280, 720);
        input.MovePointer(c.x, c.y);
        if (c.down) input.PressPrimary(c.x, c.y);
        ui.over = c.overUi;
        b.blocking = c.blockingB;
        a.takesInput = c.takesA;
        b.takesInput = c.takesB;
        // Clears a click still pending from an earlier case before this one asks for its own.
        Engine::CancelClick();
        // A requested click has no position. The modules get -1, -1 even though the pointer stands
        // at 5000, 5000 in one of the cases.
        if (c.requested) Engine::RequestClick();
        journal.Take();
        EXPECT_EQ(Engine().ProcessInput(input), c.taken);
        EXPECT_EQ(journal.Take(), c.calls);
    }
    // The hit test is a local object, so the installed pointer must be cleared before it goes out
    // of scope.
    UiHitTest::Install(nullptr);
}

TEST_F(EngineFrameTest, ARequestedClickIsUsedOnce) {
    ProbeA& a = AddProbe<ProbeA>("A");
    a.journalUpdates = false;
    Engine::RequestClick();
    // The second frame would journal another call if the request were still pending after the
    // first.
    Frame(2);
    EXPECT_EQ(journal.Take(), Strings{"A.OnInput -1.000 -1.000 1280x720"});
}

// The frame does not catch: a failing module ends that frame's update there; the host's
// loop logs it, and the next frame runs normally.
TEST_F(EngineFrameTest, AFailingModuleEndsOnlyThatFrame) {
    ProbeA& a = AddProbe<ProbeA>("A");
    AddProbe<ProbeB>("B");
    Frame();
    journal.Take();
    // Created after the first frame, so the count below covers the failing frame.
    LogCapture log;
    a.throwIn = "UpdateModule";
    Frame();
    // The probe journals its call before it throws. B comes later in the order and is not reached
    // in this frame.
    EXPECT_EQ(journal.Take(), Strings{"A.UpdateModule 0.033"});
    ASSERT_EQ(log.Texts(Host::LogLevel::Error).size(), 1u);
    EXPECT_NE(log.Texts(Host::LogLevel::Error)[0].find("A fails in UpdateModule"), std::string::npos);
    a.throwIn.clear();
    Frame();
    EXPECT_EQ(journal.Take(), (Strings{"A.UpdateModule 0.033", "B.UpdateModule 0.033"}));
}

TEST_F(EngineFrameTest, StatusWhileAStateLoads) {
    // Holds file loads back until CompleteAll, which keeps the engine in its loading state long
    // enough to look at it.
    FakeFiles::Current().onDemand = true;
    AddProbe<ProbeA>("A").collect = CollectSounds();
    Engine::SetChapter(ChapterBuilder().State("S", {Sound("s", 0, "s.ogg")}).Build(), {});
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_FALSE(Engine::IsPlaying());

    // The jump sets playing at once, while the sound is still loading. IsPlaying needs both
    // playing and no load; IsPaused looks at playing alone.
    Engine::Jump("S", true, {});
    EXPECT_TRUE(Engine::IsLoading());
    EXPECT_FALSE(Engine::IsPlaying()) << "loading, though playing is set";
    EXPECT_FALSE(Engine::IsPaused()) << "pausing ignores loading";

    FakeFiles::Current().CompleteAll();
    EXPECT_FALSE(Engine::IsLoading());
    EXPECT_TRUE(Engine::IsPlaying());
    Engine::SetPaused(true);
    EXPECT_TRUE(Engine::IsPaused());
    EXPECT_FALSE(Engine::IsPlaying());
}

TEST_F(EngineFrameTest, SettingsReachEveryListenerInOrder) {
    AddProbe<ProbeA>("A");
    // Order -1 puts B ahead of A although it is added later.
    AddProbe<ProbeB>("B", -1);
    // Null settings are passed to nobody.
    Engine::ApplySettings(nullptr);
    EXPECT_EQ(journal.Take(), Strings{});
    PlayerSettings settings;
    Engine::ApplySettings(&settings);
    EXPECT_EQ(journal.Take(),
              (Strings{"B.ApplySettings 1.000 0.600 0.500", "A.ApplySettings 1.000 0.600 0.500"}));
}

TEST_F(EngineFrameTest, SkipToEndOnlyWhilePlaying) {
    ProbeA& a = AddProbe<ProbeA>("A");
    a.handles = [](const Command&) { return true; };
    a.journalUpdates = false;
    Engine::SetChapter(ChapterBuilder().State("S", {Plain("p", 5.0f)}).Build(), {});
    Engine::Jump("S", false, {});
    journal.Take();
    EXPECT_FALSE(Engine::SkipToEnd());
    Engine::SetPaused(false);
    EXPECT_TRUE(Engine::SkipToEnd());
    // No frame has run since the jump, so the command at 5 s can only have fired through the skip.
    // The single line also shows that the refused call before it fired nothing.
    EXPECT_EQ(journal.Take(), Strings{"A.Fire p"});
}

}  // namespace
}  // namespace Quillane::Player
