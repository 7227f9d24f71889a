/*
 * Checks how a line of text is typed, completed and left, and when the text box and the ready mark
 * show. Play prepares a state at once, so its first lines are in the journal before a frame has
 * run; Frame and Tap then move the typewriter and the segment on. ui.typingFrames sets how long
 * the recording screen takes to type a text, and the wait's time sets the length of the segment.
 * The last tests swap the game UI, a pointer shared by the whole Content class, and put the
 * fixture's own back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/RenderTargetModule.h"
#include "tests/runtime/ContentFixture.h"

namespace Quillane::Player {
namespace {

using namespace Testing;

// Two states of one line each: S waits at waitTime for a tap, then goes on to T.
std::shared_ptr<Chapter> TwoLines(float waitTime = 0.0f, bool disableTyping = false) {
    return ChapterBuilder()
        .State("S", {Say("t", 0, "Anna", "Hello", disableTyping), Wait("w", waitTime, "T")})
        .State("T", {Say("t2", 0, "", "Bye"), Wait("w2", 0, "S")})
        .Build();
}

class ContentTextTest : public ContentFixture {};

TEST_F(ContentTextTest, TheFirstTapCompletesTheTextAndTheSecondGoesOnAfterTellingTheApp) {
    // Long enough that the text cannot finish by itself within the test, so its completion comes
    // from the tap.
    ui.typingFrames = 100;
    Play(TwoLines());
    EXPECT_EQ(Lines(), (Strings{"UI.ShowText Anna | Hello", "UI.ShowTextBox true"}));
    Frame(3);
    EXPECT_EQ(Lines(), Strings{}) << "typing: not ready yet";

    Tap();
    // The wait sits at time 0, so the segment is already at its end and the ready mark appears in
    // the same frame as the completed text.
    EXPECT_EQ(Lines(), (Strings{"UI.CompleteText", "UI.ShowReadyIcon true"}));
    Tap();
    EXPECT_EQ(Lines(), (Strings{"App.OnInput T", "UI.ShowText  | Bye", "UI.ShowTextBox true",
                                "UI.ShowReadyIcon false"}));
}

// The last line waits with no next id: taps past it leave the story on that line and tell
// the app nothing, so its save point stays.
TEST_F(ContentTextTest, TappingPastTheLastLineLeavesTheStoryWhereItIs) {
    Play(ChapterBuilder().State("S", {Say("t", 0, "", "The end"), Wait("w", 0, "")}).Build());
    Frame(3);
    Lines();
    for (int tap = 0; tap < 3; ++tap) Tap();
    EXPECT_EQ(Lines(), Strings{});
}

// How many taps it takes to leave a line: a tap hurries a segment that still plays to its
// end and completes a running typewriter at once; only a tap on a complete text at the
// wait goes on.
TEST_F(ContentTextTest, TapsNeededToGoOn) {
    struct Case {
        const char* name;
        int typingFrames;
        float waitTime;
        bool disableTyping;
        int taps;
    };
    // In the fourth case one tap ends both the typing and the segment, which is why it needs 2
    // taps and not 3. With typing disabled the 100 frames do not matter and the first tap goes on.
    const std::vector<Case> cases = {
        {"typed at once, waiting", 0, 0.0f, false, 1},
        {"still typing", 100, 0.0f, false, 2},
        {"segment still playing", 0, 2.0f, false, 2},
        {"typing and playing: one tap does both", 100, 2.0f, false, 2},
        {"typing disabled", 100, 0.0f, true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.typingFrames = c.typingFrames;
        Play(TwoLines(c.waitTime, c.disableTyping));
        // Gets past the two still frames after the jump, yet stays far short of the 2 s segment
        // and the 100 typing frames.
        Frame(3);
        Lines();
        int taps = 0;
        // The limit ends the loop when the story does not go on; taps is then 5, which matches no
        // case.
        while (taps < 5) {
            Tap();
            ++taps;
            const Strings lines = Lines("App.");
            if (!lines.empty()) {
                EXPECT_EQ(lines, Strings{"App.OnInput T"});
                break;
            }
        }
        EXPECT_EQ(taps, c.taps);
    }
}

TEST_F(ContentTextTest, ATextIsShownWholeWhenTypingIsDisabledOrTheStoryIsNotPlaying) {
    struct Case {
        const char* name;
        bool disableTyping;
        bool playing;
        Strings lines;
    };
    const std::vector<Case> cases = {
        {"typed", false, true, {"UI.ShowText Anna | Hello", "UI.ShowTextBox true"}},
        {"typing disabled",
         true,
         true,
         {"UI.ShowText Anna | Hello", "UI.ShowTextBox true", "UI.CompleteText"}},
        {"paused", false, false, {"UI.ShowText Anna | Hello", "UI.ShowTextBox true", "UI.CompleteText"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With 100 frames of typing ahead, a UI.CompleteText line must come from Content and not
        // from the typewriter reaching its end.
        ui.typingFrames = 100;
        Play(TwoLines(0.0f, c.disableTyping), "S", c.playing);
        EXPECT_EQ(Lines(), c.lines);
    }
}

TEST_F(ContentTextTest, APausedStoryHidesTheTextBoxAndATapOnlyResumesIt) {
    Play(TwoLines());
    Frame();
    Lines();

    content.Pause();
    EXPECT_TRUE(Engine::IsPaused());
    // The app is told inside Pause; the text box follows in the next frame.
    EXPECT_EQ(Lines(), Strings{"App.OnPauseChanged true"});
    Frame();
    EXPECT_EQ(Lines(), Strings{"UI.ShowTextBox false"});

    Tap();
    EXPECT_FALSE(Engine::IsPaused());
    // The tap that resumes the story is used up by that, so going on to T takes a second one.
    EXPECT_EQ(Lines(), (Strings{"App.OnPauseChanged false", "UI.ShowTextBox true"}));
    Tap();
    EXPECT_EQ(Lines("App."), Strings{"App.OnInput T"});
}

TEST_F(ContentTextTest, PauseDoesNothingWhileTheStoryIsNotPlaying) {
    Play(TwoLines());
    // This pauses the engine past Content, which has a pause of its own. Content's Pause then
    // leaves its own flag alone and does not tell the app.
    Engine::SetPaused(true);
    content.Pause();
    Frame();
    EXPECT_FALSE(content.Paused());
    EXPECT_EQ(Lines("App."), Strings{});
    Tap();
    EXPECT_EQ(Lines("App."), Strings{}) << "the app paused the engine; a tap does not resume it";
}

// The ready mark shows once the segment is played to its end (less than 0.01 s left) and
// the text is complete. A frame is 33 ms and the two frames after a jump stand still.
TEST_F(ContentTextTest, TheReadyMarkWaitsForTheSegmentEndAndTheWholeText) {
    struct Case {
        const char* name;
        int typingFrames;
        float waitTime;
        int frame;
    };
    // The later of the two ends decides: a 1 s segment with 10 frames of typing is ready at 32,
    // with 50 frames at 50.
    const std::vector<Case> cases = {
        {"typed at once, waiting", 0, 0.0f, 1},
        {"typing 40 frames", 40, 0.0f, 40},
        // 0.999 s: 990 ms is 0.009 s before the end, reached after 2 + 30 frames.
        {"segment of 1 s", 10, 1.0f, 32},
        {"segment of 1 s, typing 50 frames", 50, 1.0f, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui.typingFrames = c.typingFrames;
        Play(TwoLines(c.waitTime));
        Lines();
        EXPECT_EQ(FramesUntil("UI.ShowReadyIcon true", 200), c.frame);
        Tap();
        EXPECT_EQ(Lines("App."), Strings{"App.OnInput T"});
        // Lets the line of T type to its end, at most 50 frames here. Its ready mark falls into
        // these frames and is dropped by the next case's Lines().
        Frame(200);
    }
}

TEST_F(ContentTextTest, AVariableChangeRedrawsTheShownTextWholeOnlyWhenItsWordingChanged) {
    Engine::SetChapter(
        ChapterBuilder()
            .State("S", {Say("t", 0, "<variable who/>", "Hi <variable name/>!"), Wait("w", 0, "T")})
            .Build(),
        [] { Engine::GetVariables()["name"] = "Ann"; });
    Engine::Jump("S", true, {});
    // "who" is not set yet, so the speaker's name comes out empty.
    EXPECT_EQ(Lines(), (Strings{"UI.ShowText  | Hi Ann!", "UI.ShowTextBox true"}));
    Frame();
    Lines();

    struct Step {
        const char* name;
        const char* variable;
        const char* value;
        Strings lines;
    };
    // The steps build on each other: the third repeats the value the first one set, and the fourth
    // still expects "Bob" in the text. A redraw is completed at once, so the reader does not watch
    // the line being typed again.
    const std::vector<Step> steps = {
        {"the text's variable", "name", "Bob", {"UI.ShowText  | Hi Bob!", "UI.CompleteText"}},
        {"another variable", "mood", "glad", {}},
        {"the same value again", "name", "Bob", {}},
        {"the speaker's variable", "who", "Cy", {"UI.ShowText Cy | Hi Bob!", "UI.CompleteText"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        Engine::GetVariables()[step.variable] = step.value;
        Frame();
        EXPECT_EQ(Lines(), step.lines);
    }
}

TEST_F(ContentTextTest, WithoutAGameUiNoCommandIsTaken) {
    Content::SetGameUi(nullptr);
    Play(TwoLines());
    Frame(3);
    Tap();
    Tap();
    // The listener is still installed, so this also shows that the two taps did not reach the app.
    EXPECT_EQ(Lines(), Strings{});
    // Left to the engine as labels: the wait ends no segment.
    EXPECT_EQ(Engine().CurrentTimeline().SegmentCount(), 1u);
    EXPECT_TRUE(Engine().CurrentTimeline().HasEvent("w"));

    Content::SetGameUi(&ui);
    // A newly set screen is brought to a known start at once, with text box and ready mark hidden.
    EXPECT_EQ(Lines(), (Strings{"UI.ShowTextBox false", "UI.ShowReadyIcon false"}));
    Play(TwoLines());
    // Now the wait is taken as a command and splits the timeline in two.
    EXPECT_EQ(Engine().CurrentTimeline().SegmentCount(), 2u);
}

TEST_F(ContentTextTest, SettingsSetTheTextBoxOpacity) {
    PlayerSettings settings;
    settings.textBoxAlpha = 0.25f;
    Engine::ApplySettings(&settings);
    // No frame is run: the opacity reaches the screen while the settings are being applied.
    EXPECT_EQ(Lines(), Strings{"UI.SetTextBackgroundAlpha 0.25"});
}

// Story screen and render layer in one object, which is what lets Content hand its render calls
// on.
class LayeredUi final : public RecordingGameUi, public RenderTargetModule {
public:
    using RecordingGameUi::RecordingGameUi;
    // Differs from the 0 that Content gives for a screen without a layer.
    int RenderOrder() override { return 7; }
    void SetRenderTexture(Host::RenderTexture* /*texture*/) override { ++captures; }
    void SetRenderVisible(bool visible) override { shown = visible; }
    int captures = 0;
    // Starts true, so false can only come from the call passed on.
    bool shown = true;
};

TEST_F(ContentTextTest, TheRenderLayerIsTheGameUisWhenItDrawsOne) {
    EXPECT_EQ(content.RenderOrder(), 0);
    // The plain recording screen draws no layer, so this call only has to return.
    content.SetRenderVisible(false);

    LayeredUi layered(journal, host.GetClock());
    Content::SetGameUi(&layered);
    EXPECT_EQ(content.RenderOrder(), 7);
    content.SetRenderTexture(nullptr);
    content.SetRenderVisible(false);
    EXPECT_EQ(layered.captures, 1);
    EXPECT_FALSE(layered.shown);
    // layered ends with this test body, before the fixture does, so Content must not keep pointing
    // at it.
    Content::SetGameUi(&ui);
}

}  // namespace
}  // namespace Quillane::Player
