/*
 * Checks message and question windows: they hold taps while open, and closing or answering them
 * takes the story on. The recording screen keeps its windows by index, closed ones too, so a test
 * can answer an old window after a newer one has opened. Content counts the open ones in
 * OpenModals, and that count has to match the screen, or taps would be held for too long or let
 * through too early.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "tests/runtime/ContentFixture.h"

namespace Quillane::Player {
namespace {

using namespace Testing;

class ContentWindowTest : public ContentFixture {
protected:
    // Index of the newest window. Needs at least one to have opened: size() - 1 wraps round on an
    // empty list.
    std::size_t LastWindow() const { return ui.Windows().size() - 1; }
};

TEST_F(ContentWindowTest, AMessageHoldsTapsUntilClosedThenGoesOnAfterIt) {
    Play(ChapterBuilder()
             .State("S", {Say("t", 0, "", "Before"), Wait("w", 0, "M")})
             .State("M", {Message("m", 0, "Note", "Read this"), Say("a", 0, "", "After"), Wait("aw", 0, "T")})
             .State("T", {Say("t2", 0, "", "Done")})
             .Build());
    Frame();
    Tap();
    // M starts with the window and has no text shown yet, so the text box goes away in the same
    // frame.
    EXPECT_EQ(Lines(), (Strings{"UI.ShowText  | Before", "UI.ShowTextBox true", "UI.ShowReadyIcon true",
                                "App.OnInput M", "UI.ShowModal Note | Read this", "UI.ShowTextBox false"}));
    EXPECT_EQ(content.OpenModals(), 1);
    Frame();
    Tap();
    Tap();
    EXPECT_EQ(Lines("App."), Strings{}) << "taps are held while the window is open";

    ui.Close(LastWindow());
    EXPECT_EQ(content.OpenModals(), 0);
    Frame(3);
    // Closing takes the story on within M, to the text behind the message, without a tap.
    EXPECT_EQ(Lines("UI.ShowText "), Strings{"UI.ShowText  | After"});
    Tap();
    EXPECT_EQ(Lines("App."), Strings{"App.OnInput T"});
}

TEST_F(ContentWindowTest, AQuestionGoesOnWithTheAnswersTarget) {
    struct Case {
        const char* name;
        bool yes;
        std::string nextNoID;
        Strings shown;
    };
    // Yes leads to Y, No to nextNoID. With an empty nextNoID nothing leads to N, and the story
    // stays in S with taps free again.
    const std::vector<Case> cases = {
        {"yes", true, "N", {"UI.ShowText  | Yes then"}},
        {"no", false, "N", {"UI.ShowText  | No then"}},
        {"no without a target: the window only closes", false, "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(ChapterBuilder()
                 .State("S", {Ask("q", 0, "Sure?", "Really?", "Y", c.nextNoID)})
                 .State("Y", {Say("y", 0, "", "Yes then")})
                 .State("N", {Say("n", 0, "", "No then")})
                 .Build());
        EXPECT_EQ(Lines("UI.ShowYesNoModal"), Strings{"UI.ShowYesNoModal Sure? | Really?"});
        EXPECT_TRUE(content.IsBlockingInput());
        ui.Answer(LastWindow(), c.yes);
        Frame();
        EXPECT_EQ(Lines("UI.ShowText "), c.shown);
        EXPECT_EQ(content.OpenModals(), 0);
        EXPECT_FALSE(content.IsBlockingInput());
    }
}

TEST_F(ContentWindowTest, AnAnswerWhileTheStoryIsNotPlayingOnlyClosesTheWindow) {
    Play(ChapterBuilder()
             .State("S", {Ask("q", 0, "Sure?", "Really?", "Y", "N")})
             .State("Y", {Say("y", 0, "", "Yes then")})
             .Build());
    Engine::SetPaused(true);
    // The answer's jump is dropped, not put off: after the engine plays again, three frames bring
    // no text from Y.
    ui.Answer(LastWindow(), true);
    Engine::SetPaused(false);
    Frame(3);
    EXPECT_EQ(Lines("UI.ShowText "), Strings{});
    EXPECT_EQ(content.OpenModals(), 0);
}

// Windows are answered once, and not at all once the story left the state that opened them
// (the new state closed them): a late answer must neither count out a newer window nor jump.
TEST_F(ContentWindowTest, AWindowAnswersOnceAndNotAfterItsStateClosedIt) {
    Play(ChapterBuilder()
             .State("S", {Ask("q", 0, "Sure?", "Really?", "Y", "N")})
             .State("Y", {Say("y", 0, "", "Yes then"), Wait("yw", 0, "Q")})
             .State("N", {Say("n", 0, "", "No then")})
             .State("Q", {Message("m", 0, "Note", "Second")})
             .Build());
    const std::size_t question = LastWindow();
    ui.Answer(question, true);
    // Would lead to N if it counted; the text of Y below shows that the first answer stood.
    ui.Answer(question, false);
    Frame();
    EXPECT_EQ(Lines("UI.ShowText "), Strings{"UI.ShowText  | Yes then"});

    Play(ChapterBuilder()
             .State("S", {Message("m", 0, "Note", "First")})
             .State("T", {Ask("q", 0, "Sure?", "Really?", "Y", "N")})
             .State("Y", {Say("y", 0, "", "Yes then")})
             .Build());
    // Kept before the jump, since LastWindow() will mean the question of T from then on.
    const std::size_t first = LastWindow();
    Engine::Jump("T", true, {});
    EXPECT_EQ(Lines("UI."),
              (Strings{"UI.ShowModal Note | First", "UI.CloseModals", "UI.ShowYesNoModal Sure? | Really?"}));
    ui.Close(first);
    // The late close of the first window leaves the count at 1. Were it counted, the question
    // would still be on the screen while taps went through.
    EXPECT_EQ(content.OpenModals(), 1);
    EXPECT_TRUE(content.IsBlockingInput());
    // The question itself still works after the late close.
    ui.Answer(LastWindow(), true);
    Frame();
    EXPECT_EQ(Lines("UI.ShowText "), Strings{"UI.ShowText  | Yes then"});
}

TEST_F(ContentWindowTest, ANewStateTakesOfferedChoicesAndOpenWindowsOffTheScreen) {
    Play(ChapterBuilder()
             .State("S", {Choose("c1", 0, "A", "T"), Message("m", 0, "Note", "Body")})
             .State("T", {Say("t", 0, "", "Elsewhere")})
             .Build());
    EXPECT_TRUE(content.ChoicesShown());
    Engine::Jump("T", true, {});
    // The old state's choices and window come off before the new text is drawn, each with a call
    // of its own.
    EXPECT_EQ(Lines("UI."), (Strings{"UI.AddQuestion A | choice_ch_0_0 | 0", "UI.ShowModal Note | Body",
                                     "UI.ClearQuestions", "UI.CloseModals", "UI.ShowText  | Elsewhere",
                                     "UI.ShowTextBox true"}));
    EXPECT_FALSE(content.IsBlockingInput());
}

TEST_F(ContentWindowTest, HideTextHidesTheBoxNextFrame) {
    Play(ChapterBuilder()
             .State("S", {Say("t", 0, "", "Hi"), Wait("w", 0, "T")})
             .State("T", {Make<Commands::UI::HideText>("h", 0), Wait("w2", 0, "S")})
             .Build());
    Frame();
    Lines();
    Tap();
    // T has no text of its own; its HideText takes the box of S off in the very frame of the tap.
    EXPECT_EQ(Lines("UI.ShowTextBox"), Strings{"UI.ShowTextBox false"});
    EXPECT_FALSE(ui.TextBoxVisible());
}

}  // namespace
}  // namespace Quillane::Player
