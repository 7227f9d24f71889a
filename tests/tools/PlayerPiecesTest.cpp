// Pieces of the story player: the reader's script lines, the typewriter, the transcript.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/player/ReaderScript.h"
#include "tools/player/TranscriptView.h"
#include "tools/player/Typewriter.h"

namespace Quillane::Tools {
namespace {

using Kind = ReaderAction::Kind;

// Each row pairs a script line with the action it should give. Command words match exactly, so TAP
// and an unknown word are refused, while spaces around a command and a tab before its number are
// accepted.
TEST(ReaderScriptTest, LinesAndWhatTheyMean) {
    struct Case {
        const char* line;
        bool valid;
        Kind kind;
        std::int32_t number;
        float seconds;
    };
    // Choices count from 1, so "choose 0" is refused like a negative number, while "wait 0" is
    // valid. The number in "taps 99999999999" does not fit the 32-bit field, and a wait has an
    // upper limit as well: 1e9 seconds is refused, and so is nan.
    const Case cases[] = {
        {"tap", true, Kind::Tap, 0, 0.0f},
        {"  tap  ", true, Kind::Tap, 0, 0.0f},
        {"taps 5", true, Kind::Taps, 5, 0.0f},
        {"choose 2", true, Kind::Choose, 2, 0.0f},
        {"choose\t3", true, Kind::Choose, 3, 0.0f},
        {"yes", true, Kind::Yes, 0, 0.0f},
        {"no", true, Kind::No, 0, 0.0f},
        {"close", true, Kind::Close, 0, 0.0f},
        {"wait 2.5", true, Kind::Wait, 0, 2.5f},
        {"wait 0", true, Kind::Wait, 0, 0.0f},
        {"choose 0", false, Kind::Tap, 0, 0.0f},
        {"choose -1", false, Kind::Tap, 0, 0.0f},
        {"choose two", false, Kind::Tap, 0, 0.0f},
        {"taps 99999999999", false, Kind::Tap, 0, 0.0f},
        {"tap 2", false, Kind::Tap, 0, 0.0f},
        {"wait", false, Kind::Tap, 0, 0.0f},
        {"wait -1", false, Kind::Tap, 0, 0.0f},
        {"wait nan", false, Kind::Tap, 0, 0.0f},
        {"wait 1e9", false, Kind::Tap, 0, 0.0f},
        {"TAP", false, Kind::Tap, 0, 0.0f},
        {"jump top", false, Kind::Tap, 0, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto action = ReaderScript::ParseLine(c.line);
        ASSERT_EQ(action.has_value(), c.valid);
        // A refused line has no action to compare, so Kind::Tap and the zeros in the invalid rows
        // only fill the struct and are not checked.
        if (!action) continue;
        EXPECT_EQ(action->kind, c.kind);
        EXPECT_EQ(action->number, c.number);
        EXPECT_EQ(action->seconds, c.seconds);
    }
}

TEST(ReaderScriptTest, FileSkipsBlanksAndCommentsAndNamesTheFirstBadLine) {
    std::string error;
    const auto actions = ReaderScript::Parse("# start\ntap\n\n  choose 1\r\nwait 1\n", error);
    ASSERT_TRUE(actions);
    ASSERT_EQ(actions->size(), 3u);
    EXPECT_EQ((*actions)[1].text, "choose 1");
    EXPECT_EQ((*actions)[1].line, 4u);
    EXPECT_EQ((*actions)[2].line, 5u);

    EXPECT_FALSE(ReaderScript::Parse("tap\nfly away\ntap 3\n", error));
    EXPECT_EQ(error, "script line 2: fly away is not a reader action");
}

TEST(TypewriterTest, TypesByTimeAndNeverHalvesACharacter) {
    Typewriter typewriter;
    // Before the first Start there is nothing to type, which counts as complete.
    EXPECT_TRUE(typewriter.IsComplete(0.0));
    // "a", a character outside the basic plane (2 units), "b".
    typewriter.Start(
        "a\xF0\x9F\x98\x80"
        "b",
        10.0);
    struct Step {
        double at;
        std::string shown;
        bool complete;
    };
    // The seconds one unit takes. The steps fall halfway between units, so rounding in the
    // floating-point sum can not move a count over a boundary.
    const double unit = 1.0 / Typewriter::kUnitsPerSecond;
    // The text is 4 units long: 1 for "a", 2 for the pair, 1 for "b". After 3.5 units the pair is
    // whole, and after 4.5 all is shown. The literals are split before "b" because it is a hex
    // digit and would otherwise be read as part of the \x80 escape.
    const Step steps[] = {
        {10.0, "", false},
        {10.0 + 1.5 * unit, "a", false},
        {10.0 + 2.5 * unit, "a", false},  // 2 units: the pair is not cut
        {10.0 + 3.5 * unit, "a\xF0\x9F\x98\x80", false},
        {10.0 + 4.5 * unit,
         "a\xF0\x9F\x98\x80"
         "b",
         true},
        {99.0,
         "a\xF0\x9F\x98\x80"
         "b",
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        EXPECT_EQ(typewriter.Visible(step.at), step.shown);
        EXPECT_EQ(typewriter.IsComplete(step.at), step.complete);
    }
    typewriter.Start("Hello", 0.0);
    // At time 0.0 the clock alone would show nothing yet, so the full text comes from Complete.
    typewriter.Complete();
    EXPECT_EQ(typewriter.Visible(0.0), "Hello");
    typewriter.Start("", 0.0);
    EXPECT_TRUE(typewriter.IsComplete(0.0));
}

// A text replaced at once still gets its line (the backlog has it too), and the float of a game's time is
// written as short as it reads back.
TEST(TranscriptViewTest, OneLinePerCallThatShowsSomething) {
    std::ostringstream out;
    std::ostringstream notices;
    TranscriptView view(out, notices);
    view.Text("Ann", "first");
    view.Text("Ann", "second");
    view.Choice(1, "Left", 0);
    // A price of 0, as in the choice before, leaves out the bracketed suffix; 3 writes [price 3].
    view.Choice(2, "Right", 3);
    // With no speaker the line has neither name nor colon.
    view.Text("", "alone");
    // Notices go to the second stream, so this call must leave no line in the transcript.
    view.Notice("not enough rubies");
    view.Popup("Title", "Body");
    view.Question("Q", "Sure?");
    view.CountGame(5, 2.5f);
    view.CountGame(3, 1.0f);
    view.Text("Bo", "bye");
    view.ChapterEnd();
    EXPECT_EQ(out.str(),
              "TEXT Ann: first\nTEXT Ann: second\nCHOICE 1 Left\nCHOICE 2 Right [price 3]\nTEXT alone\nPOPUP "
              "Title: Body\n"
              "YESNO Q: Sure?\nQTE count 5 in 2.5\nQTE count 3 in 1\nTEXT Bo: bye\nEND\n");
    EXPECT_EQ(notices.str(), "not enough rubies\n");
}

}  // namespace
}  // namespace Quillane::Tools
