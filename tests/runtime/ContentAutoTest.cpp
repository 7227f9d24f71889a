/*
 * Plays short chapters frame by frame and checks when auto mode takes the story on without a tap,
 * and what holds it, suspends it or switches it off. The tests set the flags with
 * Engine::ConfigureContent (auto mode, taps stop it, choices stop it, in that order) and read the
 * outcome from the journal, where "App.OnInput T" marks the step from S to T. Flags and journal
 * last through a whole test, so the loops over cases switch auto mode off again after each round.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/commands/UiCommands.h"
#include "tests/runtime/ContentFixture.h"

namespace Quillane::Player {
namespace {

using namespace Testing;

// Counts pieces, not characters: 40 of a four-byte piece make 160 bytes. A count of 0 gives an
// empty text.
std::string Repeat(const std::string& piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

// Both waits sit at time 0, so the segment adds no playing time of its own to the delay being
// measured.
std::shared_ptr<Chapter> OneLine(std::string text) {
    return ChapterBuilder()
        .State("S", {Say("t", 0, "", std::move(text)), Wait("w", 0, "T")})
        .State("T", {Say("t2", 0, "", "Next"), Wait("w2", 0, "S")})
        .Build();
}

class ContentAutoTest : public ContentFixture {};

// Auto mode waits max(3 - 2s, (0.05 - 0.04s) x length) after a text, s the text speed
// (unclamped) and the length in UTF-16 code units, counted down in real frame time from the
// frame after the text showed (the two still frames after a jump count). 1/30 s steps in
// float leave a trace, so 2 s is 61 frames.
TEST_F(ContentAutoTest, AutoModeGoesOnAfterTheReadingDelay) {
    // One character of four UTF-8 bytes and two UTF-16 units. Forty of them at speed 0 take 0.05 x
    // 80 = 4 s; counted as characters they would get the 3 s minimum, counted as bytes 8 s.
    const std::string smile = "\xF0\x9F\x98\x80";
    struct Case {
        const char* name;
        std::string text;
        float textSpeed;
        int frame;
    };
    // At speed 0.5 a unit takes 0.03 s, so 100 units need 3 s and pass the 2 s minimum. At 1.5
    // neither term is above 0, max(0, -0.01 x 5), and the story goes on in the first frame. At
    // -0.5 the minimum grows to 4 s, above 0.07 x 30 = 2.1 s.
    const std::vector<Case> cases = {
        {"10 chars, default speed: the 2 s minimum", Repeat("a", 10), 0.5f, 61},
        {"100 chars, default speed: 3 s", Repeat("a", 100), 0.5f, 91},
        {"no text: the minimum", "", 0.5f, 61},
        {"80 chars, slowest: 4 s", Repeat("a", 80), 0.0f, 121},
        {"40 pairs are 80 units, slowest: 4 s", Repeat(smile, 40), 0.0f, 121},
        {"150 chars, fastest: 1.5 s", Repeat("a", 150), 1.0f, 46},
        {"beyond fastest: no delay", Repeat("a", 5), 1.5f, 1},
        {"below slowest: 4 s minimum", Repeat("a", 30), -0.5f, 121},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerSettings settings;
        settings.textSpeed = c.textSpeed;
        Engine::ApplySettings(&settings);
        Engine::ConfigureContent(true, true, true);
        Play(OneLine(c.text));
        EXPECT_EQ(FramesUntil("App.OnInput T", 300), c.frame);
        Engine::ConfigureContent(false, true, true);
    }
}

// The delay runs while the text is still typing, and the later end decides: the delay for five
// characters is over well before the 100 typing frames, and it is not added on top of them.
TEST_F(ContentAutoTest, AutoModeWaitsForTheWholeText) {
    ui.typingFrames = 100;
    Engine::ConfigureContent(true, true, true);
    Play(OneLine("short"));
    EXPECT_EQ(FramesUntil("App.OnInput T", 300), 100);
}

TEST_F(ContentAutoTest, ConfigureContentTellsTheGameUiOnlyOfAChange) {
    Engine::ConfigureContent(true, true, true);
    Engine::ConfigureContent(true, false, true);
    // The second call changed a tap flag but left auto mode on, so both calls together leave one
    // line.
    EXPECT_EQ(Lines(), Strings{"UI.ShowAutoMode true"});
    EXPECT_FALSE(content.tapStopsAuto);
    Engine::ConfigureContent(false, true, false);
    EXPECT_EQ(Lines(), Strings{"UI.ShowAutoMode false"});
    EXPECT_TRUE(content.tapStopsAuto);
    EXPECT_FALSE(content.choicesStopAuto);
}

TEST_F(ContentAutoTest, ATapInAutoModeOnlyStopsItWhenTapsStopAuto) {
    struct Case {
        const char* name;
        bool tapStopsAuto;
        Strings lines;
        bool autoAfter;
    };
    const std::vector<Case> cases = {
        {"taps stop auto", true, {"UI.ShowAutoMode false"}, false},
        {"taps go on", false, {"App.OnInput T"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(OneLine("Hello"));
        Frame(3);
        // Auto mode comes on only now, with the text complete at its wait, so the tap lands long
        // before the delay could take the story on.
        Engine::ConfigureContent(true, c.tapStopsAuto, true);
        Lines();
        Tap();
        // The prefix is "UI." or "App", cut from the expected line, which leaves the drawing of
        // the next text out of the second case. In the first case a story that went on would still
        // show as a UI.ShowText line.
        EXPECT_EQ(Lines(c.lines.front().substr(0, 3)), c.lines);
        EXPECT_EQ(content.AutoMode(), c.autoAfter);
        Engine::ConfigureContent(false, true, true);
    }
}

TEST_F(ContentAutoTest, AutoModeHoldsWhilePaused) {
    // Taps do not stop auto mode here, so the tap below can resume the story and leave auto mode
    // on.
    Engine::ConfigureContent(true, false, true);
    Play(OneLine("Hello"));
    content.Pause();
    EXPECT_EQ(FramesUntil("App.OnInput T", 150), -1);
    Tap();
    EXPECT_FALSE(content.Paused());
    // The tap's own frame is the first of the 61 the delay takes.
    EXPECT_EQ(FramesUntil("App.OnInput T", 150), 60) << "the delay ran down only while playing";
}

// A state with a message window switches auto mode off as soon as it is prepared, before
// any of its text shows, so auto mode cannot run past the message.
TEST_F(ContentAutoTest, AMessageWindowSwitchesAutoModeOffWhenItsStateIsPrepared) {
    Engine::ConfigureContent(true, true, true);
    Lines();
    Play(ChapterBuilder()
             .State("S", {Say("t", 0, "", "Read me"), Wait("w", 0, "T"), Message("m", 0, "Note", "Body")})
             .State("T", {Say("t2", 0, "", "Next")})
             .Build());
    // The story stands at the wait before the window, so there is no UI.ShowModal line, yet auto
    // mode is already off.
    EXPECT_EQ(Lines(), (Strings{"UI.ShowAutoMode false", "UI.ShowText  | Read me", "UI.ShowTextBox true"}));
    EXPECT_EQ(FramesUntil("App.OnInput T", 200), -1);
}

TEST_F(ContentAutoTest, ChoicesAndWindowsSuspendAutoModeAndResumeItOnlyWhenChoicesDoNotStopIt) {
    struct Case {
        const char* name;
        bool choicesStopAuto;
        bool autoAfter;
    };
    for (const Case& c :
         {Case{"choices stop auto", true, false}, Case{"choices only suspend it", false, true}}) {
        SCOPED_TRACE(c.name);
        Engine::ConfigureContent(true, true, c.choicesStopAuto);
        Play(ChapterBuilder()
                 .State("S", {Say("t", 0, "", "Which?"), Choose("c1", 0, "Left", "M"),
                              Choose("c2", 0, "Right", "M")})
                 .State("M", {Message("m", 0, "Note", "Body"), Say("t2", 0, "", "After"), Wait("w", 0, "S")})
                 .Build());
        Frame();
        EXPECT_FALSE(content.AutoMode()) << "suspended by the choices";
        ui.Select(0);
        Frame();
        const std::size_t window = ui.Windows().size() - 1;
        ASSERT_TRUE(ui.Windows()[window].open);
        ui.Close(window);
        EXPECT_EQ(content.AutoMode(), c.autoAfter);
        // The whole 2 s for "After" are still to run when the window closes; none of it was used
        // up behind the window.
        EXPECT_EQ(FramesUntil("App.OnInput S", 100), c.autoAfter ? 61 : -1);
        Engine::ConfigureContent(false, true, true);
    }
}

TEST_F(ContentAutoTest, TheChapterEndSwitchesAutoModeOffAndTellsTheApp) {
    Engine::ConfigureContent(true, true, true);
    Lines();
    Play(ChapterBuilder()
             .State("S", {Say("t", 0, "", "The end"), Make<Commands::UI::ChapterEnd>("end", 0)})
             .Build());
    EXPECT_EQ(Lines(), (Strings{"UI.ShowText  | The end", "UI.ShowTextBox true", "UI.ShowAutoMode false",
                                "App.OnChapterEnd end"}));
    Tap();
    // 100 frames outlast the 61 of the delay, so a running auto mode would have shown itself.
    Frame(100);
    EXPECT_EQ(Lines("App."), Strings{}) << "the app takes over; nothing goes on";
}

}  // namespace
}  // namespace Quillane::Player
