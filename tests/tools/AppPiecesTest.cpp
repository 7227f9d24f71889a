/*
 * Checks the parts of the app around the story without starting the app itself: option parsing,
 * script parsing, the bridge between script actions and modal windows, and line entry from single
 * key bytes. The first two and the last are fed plain strings and bytes. The window tests drive
 * two real modal stacks inside a Host, frame by frame, and join the parts: a script line is
 * parsed, matched against the top window with Fits, then carried out with Apply.
 */
#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/ui/UiRect.h"
#include "tools/app/AppOptions.h"
#include "tools/app/AppScript.h"
#include "tools/app/AppWindows.h"
#include "tools/app/TerminalLineEntry.h"
#include "ui/LocalizedString.h"
#include "ui/MenuModalUI.h"
#include "ui/MenuUnderModalUI.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace Quillane::Tools {
namespace {

TEST(AppOptionsTest, ReadsTheInterfaceAndRefusesWhatItIsNot) {
    std::string error;
    const auto full =
        AppOptions::Parse({"--config", "c.json", "--data-dir", "d", "--script", "s", "--transcript", "--link",
                           "quillane://referrer?referrer=abc", "--frames", "f", "--frame-every", "3",
                           "--screenshot", "x.png", "--size", "360x640"},
                          error);
    ASSERT_TRUE(full) << error;
    EXPECT_EQ(full->config, "c.json");
    EXPECT_EQ(full->dataDir, "d");
    EXPECT_TRUE(full->transcript);
    EXPECT_EQ(full->link, "quillane://referrer?referrer=abc");
    EXPECT_EQ(full->frameEvery, 3);
    EXPECT_EQ(full->width, 360);
    EXPECT_EQ(full->height, 640);
    EXPECT_TRUE(full->DrawsPixels());

    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    for (const Case& c : {
             Case{{}, "--config FILE is required"},
             Case{{"--data-dir", "d"}, "--config FILE is required"},
             Case{{"--config"}, "--config needs a value"},
             Case{{"--config", "c", "--story"}, "unknown option '--story'"},
             Case{{"--config", "c", "--transcript"}, "--transcript needs --script"},
             Case{{"--config", "c", "--size", "0x10"},
                  "--size needs WIDTHxHEIGHT in pixels, each 1 to 4096, not '0x10'"},
             Case{{"--config", "c", "--size", "640"},
                  "--size needs WIDTHxHEIGHT in pixels, each 1 to 4096, not '640'"},
             Case{{"--config", "c", "--frame-every", "0"},
                  "--frame-every needs a whole number of 1 or more, not '0'"},
         }) {
        // Cleared so that a message left by the previous case cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(AppOptions::Parse(c.args, error));
        EXPECT_EQ(error, c.error);
    }
    // Help is accepted without --config, which the first case above shows to be required
    // otherwise.
    EXPECT_TRUE(AppOptions::Parse({"--help"}, error)->help);
}

TEST(AppScriptTest, StoryActionsAndWindowAnswers) {
    using W = AppAction::Window;
    struct Case {
        std::string line;
        W window;
        std::string text;
        int number;
    };
    for (const Case& c : {
             // Story actions leave the window fields at their defaults: the 2 of "choose 2" does
             // not appear in number, unlike the 3 of "pick 3".
             Case{"tap", W::None, "", 0},
             Case{"choose 2", W::None, "", 0},
             Case{"ok", W::Ok, "", 0},
             Case{"cancel", W::Cancel, "", 0},
             Case{"input Ann Lee", W::Input, "Ann Lee", 0},
             Case{"input", W::Input, "", 0},
             Case{"pick 3", W::Pick, "", 3},
             Case{"continue", W::Continue, "", 0},
             Case{"restart", W::Restart, "", 0},
             Case{"list", W::List, "", 0},
             Case{"restart-chapter", W::RestartChapter, "", 0},
             Case{"restart-episode", W::RestartEpisode, "", 0},
         }) {
        const auto action = AppScript::ParseLine(c.line);
        ASSERT_TRUE(action) << c.line;
        EXPECT_EQ(action->window, c.window) << c.line;
        EXPECT_EQ(action->text, c.text) << c.line;
        EXPECT_EQ(action->number, c.number) << c.line;
    }
    // Picks count from 1 and take exactly one number, words without an argument refuse one, and
    // names must match whole: "okay" is not "ok".
    for (const char* bad :
         {"pick", "pick 0", "pick x", "pick 2 3", "ok now", "continue 1", "okay", "restart-all"})
        EXPECT_FALSE(AppScript::ParseLine(bad)) << bad;

    std::string error;
    const auto script = AppScript::Parse("# start\npick 1\n\ninput Mia\ntap\n", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->size(), 3u);
    EXPECT_EQ((*script)[1].lineNumber, 4u);
    EXPECT_EQ((*script)[2].story.line, 5u);
    // One bad line refuses the whole script, even after a valid one.
    EXPECT_FALSE(AppScript::Parse("ok\nfly\n", error));
    EXPECT_EQ(error, "script line 2: fly is not a reader action");
}

class AppWindowsTest : public ::testing::Test {
protected:
    AppWindowsTest() {
        Host::GameObject& menuObject = host.CreateObject("menu");
        menuObject.AddComponent<Host::UiRect>();
        menu = &menuObject.AddComponent<Player::UI::MenuModalUI>();
        menu->UseStockTemplates();
        Host::GameObject& underObject = host.CreateObject("under");
        underObject.AddComponent<Host::UiRect>();
        under = &underObject.AddComponent<Player::UI::MenuUnderModalUI>();
        under->UseStockTemplates();
        // The order given here is the order of reporting: windows of under come before those of
        // menu.
        windows.SetStacks({under, menu});
        // The table holds a single key, so a label bound to another key shows the key itself, as
        // the login bonus does below.
        Player::UI::LocalizedString::SetLanguageTable({{"CHAPTER_END_MESSAGE", "Chapter done."}});
    }
    // Runs one host frame and returns just the lines newly reported after it, so an empty result
    // means nothing new became reportable.
    std::vector<std::string> Frame() {
        host.RunFrame();
        std::vector<std::string> lines;
        windows.ReportOpened([&lines](const std::string& line) { lines.push_back(line); });
        return lines;
    }

    // Declared before host, so it is constructed first and destroyed after it.
    Host::ScopedContext context;
    Host::Host host;
    Player::UI::MenuModalUI* menu = nullptr;
    Player::UI::MenuUnderModalUI* under = nullptr;
    AppWindows windows;
};

TEST_F(AppWindowsTest, EachWindowIsReportedOnceWithItsKindAndShownText) {
    using V = std::vector<std::string>;
    std::string answer;
    // The "-" keeps a list closed without a pick apart from one not answered yet, which leaves
    // answer empty.
    menu->ShowList("Pick one.", {"en", "fr"},
                   [&](std::optional<std::string> picked) { answer = picked.value_or("-"); });
    // A window is reported, and answerable, once it shows its texts.
    EXPECT_EQ(Frame(), V{});
    EXPECT_EQ(windows.Top(), nullptr);
    // The second frame brings the report, the third stays empty because a window is reported once.
    EXPECT_EQ(Frame(), (V{"WINDOW list Pick one.", "LIST en|fr"}));
    EXPECT_EQ(Frame(), V{});
    Player::UI::ModalWindow* top = windows.Top();
    ASSERT_NE(top, nullptr);

    struct Case {
        const char* line;
        bool fits;
    };
    // Fits looks at the window's content as well as its kind: with two entries "pick 2" fits and
    // "pick 3" does not.
    for (const Case c : {Case{"pick 2", true}, Case{"pick 3", false}, Case{"ok", true},
                         Case{"continue", false}, Case{"input x", false}, Case{"restart-chapter", false}})
        EXPECT_EQ(AppWindows::Fits(*AppScript::ParseLine(c.line), *top), c.fits) << c.line;
    AppWindows::Apply(*AppScript::ParseLine("pick 2"), *top);
    // The callback's result is checked after one more frame has run.
    Frame();
    EXPECT_EQ(answer, "fr");

    menu->ShowConfirm("", "Sure?", [](bool) {});
    under->ShowChapterEnd(
        false, [] {}, [] {}, [] {});
    // Opened last but one stack above: the chapter end, opened between the two menu windows, is
    // still reported first.
    menu->ShowLoginBonus(3, [] {});
    // The first frame's report is dropped, since new windows have their texts ready only on the
    // second.
    Frame();
    const V lines = Frame();
    // The stacks in drawing order; the bound labels in the reader's language.
    EXPECT_EQ(lines, (V{"WINDOW chapter-end Chapter done.", "WINDOW confirm Sure?",
                        "WINDOW prize LOGIN_BONUS_RUBIES_MESSAGE"}));
}

TEST_F(AppWindowsTest, TheEndWindowsTakeTheirOwnButtons) {
    int continued = 0;
    // Of the three callbacks, the second is the one "continue" must run; the others do nothing.
    under->ShowChapterEnd(
        false, [] {}, [&] { ++continued; }, [] {});
    Frame();
    Frame();
    Player::UI::ModalWindow* top = windows.Top();
    ASSERT_NE(top, nullptr);
    EXPECT_STREQ(AppWindows::KindOf(*top), "chapter-end");
    // The restart of an episode is refused here although this window also ends a part of the
    // story.
    for (const char* line : {"ok", "restart-episode", "pick 1"})
        EXPECT_FALSE(AppWindows::Fits(*AppScript::ParseLine(line), *top)) << line;
    // Apply is called only once Fits has agreed, hence an assertion that stops the test.
    ASSERT_TRUE(AppWindows::Fits(*AppScript::ParseLine("continue"), *top));
    AppWindows::Apply(*AppScript::ParseLine("continue"), *top);
    Frame();
    EXPECT_EQ(continued, 1);
}

TEST(TerminalLineEntryTest, KeysMakeAValidLine) {
    using State = TerminalLineEntry::State;
    // Bytes in octal where a letter follows: a hex escape would swallow it.
    const std::string nearlyFull(TerminalLineEntry::kMaxBytes - 1, 'a');
    // Each row gives the keys, the last state, the kept text and the exact echo. Backspace echoes
    // "\b \b": step back, blank the cell, step back again. "Anx", backspace, "a" therefore keeps
    // "Ana" but echoes all of it. An unfinished character leaves the text, yet its bytes stay in
    // the echo. In the last row one byte is free: the two-byte character is dropped whole, then
    // "b" fits.
    const struct {
        const char* name;
        std::string keys;
        State state;
        std::string text;
        std::string echo;
    } rows[] = {
        {"typed and entered", "Ana\r", State::Entered, "Ana", "Ana\n"},
        {"q is a letter", "qi\n", State::Entered, "qi", "qi\n"},
        {"backspace takes back", "Anx\177a\r", State::Entered, "Ana", "Anx\b \ba\n"},
        {"backspace on nothing", "\x7f\b\r", State::Entered, "", "\n"},
        {"a whole character goes", "L\xc3\xa9\x7f\r", State::Entered, "L", "L\xc3\xa9\b \b\n"},
        {"control keys type nothing", "a\tb\x01\r", State::Entered, "ab", "ab\n"},
        {"stray continuation dropped", "\251a\r", State::Entered, "a", "a\n"},
        {"unfinished character taken back", "\342\202a\r", State::Entered, "a", "\342\202a\n"},
        {"unfinished at the end is dropped", "a\342\202\r", State::Entered, "a", "a\342\202\n"},
        {"escape cancels", "Ana\x1b", State::Cancelled, "Ana", "Ana\n"},
        {"full line keeps whole characters", nearlyFull + "\303\251b", State::Typing, nearlyFull + "b",
         nearlyFull + "b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        TerminalLineEntry line;
        std::ostringstream echo;
        State state = State::Typing;
        // Keys go in one byte at a time, as a terminal delivers them, so multi-byte characters
        // arrive in pieces. Only the state after the last byte is compared.
        for (char key : row.keys) state = line.Take(key, echo);
        EXPECT_EQ(state, row.state);
        EXPECT_EQ(line.Text(), row.text);
        EXPECT_EQ(echo.str(), row.echo);
    }
}

}  // namespace
}  // namespace Quillane::Tools
