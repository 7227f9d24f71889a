// The terminal player on the packed demo story, with keys from a script: what the reader
// sees when pausing, reading the backlog, choosing and finishing the story.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/TempDir.h"
#include "tools/player/ConsoleView.h"
#include "tools/player/KeySource.h"
#include "tools/player/PlayerSession.h"
#include "tools/player/TerminalRun.h"
#include "tools/player/WordWrap.h"

namespace Quillane::Tools {
namespace {

// One key a frame from a string, '~' for a frame without one; the process is told to
// stop once the string is used up.
class ScriptedKeys final : public KeySource {
public:
    explicit ScriptedKeys(std::string keys) : keys_(std::move(keys)) {}

    std::optional<char> ReadKey(double /*seconds*/) override {
        if (at_ >= keys_.size()) return std::nullopt;
        const char key = keys_[at_++];
        if (key == '~') return std::nullopt;
        return key;
    }
    bool StopWanted() const override { return at_ >= keys_.size(); }

private:
    std::string keys_;
    std::size_t at_ = 0;
};

std::string Idle(int frames) {
    return std::string(static_cast<std::size_t>(frames), '~');
}

std::string Repeat(const std::string& keys, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += keys;
    return all;
}

// Enter until the three first lines are read and the choices are offered.
const std::string kToTheChoices = Repeat("\r" + Idle(3), 8);

class TerminalRunTest : public ::testing::Test {
protected:
    // The demo played from its start with these keys; what the terminal showed.
    std::string Play(const std::string& keys, bool live = false, std::size_t width = 0) {
        ConsoleView view(out, live);
        view.SetWidth(width);
        std::string error;
        auto story = StorySource::Open(DEMO_STORY_DIR, error);
        EXPECT_TRUE(story) << error;
        PlayerSession session(std::move(*story), dir.Path() / "data", view, 5,
                              std::map<std::string, std::int32_t, std::less<>>{});
        view.SetRubies([&session] { return session.Rubies(); });
        const auto failure = session.Start(std::nullopt, std::nullopt);
        EXPECT_FALSE(failure) << *failure;
        ScriptedKeys source(keys);
        status = RunTerminal(session, source, view, out, [] {});
        return out.str();
    }

    Testing::TempDir dir;
    std::ostringstream out;
    int status = -1;
};

// Each part in order, and each once.
void ExpectInOrder(const std::string& text, std::initializer_list<std::string> parts) {
    std::size_t at = 0;
    for (const std::string& part : parts) {
        const std::size_t found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << part << "\nin:\n" << text;
        at = found + part.size();
    }
}

TEST_F(TerminalRunTest, APauseAtTheChoicesIsLeftWithPOrEnterThenTheChoiceIsEchoed) {
    for (const char resume : {'p', '\r'}) {
        SCOPED_TRACE(resume == 'p' ? "p" : "Enter");
        out.str("");
        std::filesystem::remove_all(dir.Path() / "data");
        const std::string shown = Play(kToTheChoices + Idle(5) + "p~1~" + resume + "~1" + Idle(5));
        EXPECT_EQ(status, 0);
        ExpectInOrder(
            shown,
            {"  1) Climb the stairs with a lamp\n", "  2) Light the golden lamp  [1 ruby; you have 5]\n",
             "(paused)\n", "(paused: p or Enter plays on)\n", "(playing)\n",
             "> Climb the stairs with a lamp\n", "[The stairs] Two hundred steps.", "(saved)\n"});
    }
}

// A pause, or the backlog, in the middle of a line: the line shows again from its start
// below them and is typed to its end.
TEST_F(TerminalRunTest, ANoticeInTheMiddleOfALineLeavesTheLineWhole) {
    const std::string line = "Mira: The lighthouse lamp has gone dark again, Sam.";
    struct Case {
        const char* name;
        std::string keys;
        std::initializer_list<std::string> parts;
    };
    const Case cases[] = {
        {"pause",
         Idle(10) + "p" + Idle(10) + "p" + Idle(10),
         {"\n(paused)\nMira: The", "\n(playing)\n" + line}},
        {"backlog", Idle(10) + "b" + Idle(40), {"\n---- backlog ----\n", "-----------------\n" + line}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        out.str("");
        std::filesystem::remove_all(dir.Path() / "data");
        const std::string shown = Play(c.keys);
        ExpectInOrder(shown, c.parts);
        EXPECT_EQ(shown.rfind("Mira: The ", 0), 0u) << shown;
    }
}

TEST_F(TerminalRunTest, LinesWrapAtTheTerminalsWidth) {
    const std::string shown = Play(Idle(60), false, 24);
    EXPECT_EQ(shown.substr(0, shown.find("  \xE2\x96\xBC")),
              "Mira: The lighthouse\nlamp has gone dark\nagain, Sam.");
}

// To the end of the demo, with the tapping game's live count, then once more from the
// beginning.
TEST_F(TerminalRunTest, AfterTheEndTheStoryCanStartAgain) {
    const std::string keys = kToTheChoices + "1" + Idle(10) + "\r" + Idle(10) + "      " + Idle(150) +
                             Repeat("\r" + Idle(3), 8) + "y" + Repeat("\r" + Idle(3), 12) + "y" + Idle(20);
    const std::string shown = Play(keys, true);
    EXPECT_EQ(status, 0);
    ExpectInOrder(shown, {"taps, ", "s left  \nMira: The lamp catches.", "-- the end of the chapter --\n",
                          "Play again from the beginning? (y: yes, n or q: leave)\n",
                          "Mira: The lighthouse lamp", "(saved)\n"});
}

TEST(TerminalKeyTest, BytesBecomeKeysOrAQuit) {
    struct Case {
        char byte;
        std::optional<Host::Key> key;
        bool quit;
    };
    const Case cases[] = {
        {'q', Host::Key::Q, false},     {'Y', Host::Key::Y, false},      {'\r', Host::Key::Return, false},
        {' ', Host::Key::Space, false}, {'7', Host::Key::Digit7, false}, {'\x1b', Host::Key::Escape, false},
        {'\x03', std::nullopt, true},   {'\x04', std::nullopt, true},    {'[', std::nullopt, false},
        {'\xC3', std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.byte));
        Host::Input input;
        TerminalKeyToInput(c.byte, input);
        EXPECT_EQ(input.AnyKeyDown(), c.key.has_value());
        if (c.key) {
            EXPECT_TRUE(input.KeyDown(*c.key));
        }
        EXPECT_EQ(input.QuitRequested(), c.quit);
    }
}

TEST(WordWrapTest, BreaksAtSpacesKeepingTheLength) {
    struct Case {
        const char* text;
        std::size_t width;
        const char* wrapped;
    };
    const Case cases[] = {
        {"one two three", 0, "one two three"},
        {"one two three", 7, "one two\nthree"},
        {"one two three", 8, "one two\nthree"},
        {"one two three", 3, "one\ntwo\nthree"},
        {"lighthouse", 4, "lighthouse"},
        {"a\nbb cc", 4, "a\nbb\ncc"},
        // Characters, not bytes: "é" is two bytes, one column.
        {"\xC3\xA9t\xC3\xA9 ici", 7, "\xC3\xA9t\xC3\xA9 ici"},
        {"\xC3\xA9t\xC3\xA9 ici", 6, "\xC3\xA9t\xC3\xA9\nici"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapWords(c.text, c.width), c.wrapped);
    }
}

}  // namespace
}  // namespace Quillane::Tools
