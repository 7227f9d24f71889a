/*
 * Tests the backlog window in two layers: the pure text functions that strip style tags and wrap
 * lines, and the window itself inside a GameUI. The window tests set content, rebuild the canvas
 * and step frames by hand, because sizes and scroll positions depend on both.
 */
#include "host/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/Slider.h"
#include "tests/ui/UiFixture.h"
#include "ui/BacklogUI.h"
#include "ui/DynamicVScrollText.h"
#include "ui/GameUI.h"

#include <cmath>
#include <string>
#include <vector>

namespace Quillane::Player::UI::Testing {
namespace {

using BacklogTest = UiFixture;

// Tag names are matched in lower case, may have spaces around them and may be followed by more
// text, so <colorful> goes as color does. The text is passed over once: in "<<b>>" the inner tag
// goes and the "<>" left behind stays.
TEST(BacklogTextTest, StripTagsTakesOnlyStyleTags) {
    struct Case {
        std::string text, stripped;
    };
    for (const Case& c :
         {Case{"<i>a</i><b>b</b>", "ab"}, Case{"<size=40>big</size>", "big"},
          Case{"<color=#ff0000>red</color>", "red"}, Case{"< b >x</ b>", "x"}, Case{"<B>x</B>", "<B>x</B>"},
          Case{"<colorful>x", "x"}, Case{"<u>x</u>", "<u>x</u>"}, Case{"<3 and >", "<3 and >"},
          Case{"a < b", "a < b"}, Case{"<<b>>", "<>"}, Case{"", ""}})
        EXPECT_EQ(BacklogUI::StripTags(c.text), c.stripped) << c.text;
}

TEST(BacklogTextTest, WrapMakesLinesOfAtMostNCharacters) {
    struct Case {
        const char* name;
        std::string text;
        int n;
        std::vector<std::string> lines;
    };
    // With n at 10, "one two three" would be 13 characters, so the line breaks before "three",
    // while "three four" fits exactly. The emoji count 2 each, so a second one would make 4 and n
    // at 3 leaves one per line. The literal with \xA0 is split because the letters "bb" would
    // otherwise be read as part of the hex escape.
    const std::vector<Case> cases = {
        {"words", "one two three four", 10, {"one two", "three four"}},
        {"a line break always ends a line", "a\nb", 10, {"a", "b"}},
        {"CRLF", "ab\r\ncd", 10, {"ab", "cd"}},
        {"blank lines and leading space go", "  a\n\n  b\n", 10, {"a", "b"}},
        {"a word longer than a line is cut, not lost", "abcdefghij xy", 4, {"abcd", "efgh", "ij", "xy"}},
        {"a no-break space is white space here",
         "aa\xC2\xA0"
         "bb",
         3,
         {"aa", "bb"}},
        {"n below 1 counts as 1", "ab", 0, {"a", "b"}},
        {"a pair counts 2 and is never split",
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80",
         3,
         {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"}},
    };
    for (const Case& c : cases) EXPECT_EQ(DynamicVScrollText::Wrap(c.text, c.n), c.lines) << c.name;
}

TEST_F(BacklogTest, ATallTextKeepsOnlyTheRowsInView) {
    GameUI& ui = GameUI::Create();
    BacklogUI& backlog = *ui._backlog;
    backlog.Show(true);
    std::string text;
    // The last line ends with a newline too, which must not add an empty row: 1000 lines are
    // expected.
    for (int i = 0; i < 1000; ++i) text += "line " + std::to_string(i) + "\n";
    backlog.SetContent(text);
    // Lays out the canvas, so that the viewport size read below is real.
    ui._canvas->Rebuild(Width, Height);
    DynamicVScrollText& list = *backlog._scrollView;
    ASSERT_EQ(list.lines.size(), 1000u);
    // One more than fits, since a scrolled list can show part of a row at both ends. A viewport of
    // 100 with rows of 30 gives 4 + 1 = 5.
    const std::size_t rows = static_cast<std::size_t>(std::ceil(list.ViewportSize() / list.ItemSize())) + 1;
    EXPECT_LE(list.RowObjects(), rows);
    // Showing scrolls to the top now and to the bottom one frame later.
    EXPECT_FLOAT_EQ(backlog._scrollbar->Value(), 1);
    Frames(1);
    EXPECT_FLOAT_EQ(backlog._scrollbar->Value(), 0);
    // The slider has moved to 0, the bottom; the rebuild comes before the check that the list
    // stands at its largest offset, content size less viewport size.
    ui._canvas->Rebuild(Width, Height);
    EXPECT_FLOAT_EQ(list.ScrollPosition(), list.ContentSize() - list.ViewportSize());
    EXPECT_LE(list.RowObjects(), rows);
}

TEST_F(BacklogTest, OnClosedRunsOnlyWhenAShownWindowIsHidden) {
    GameUI& ui = GameUI::Create();
    BacklogUI& backlog = *ui._backlog;
    int closed = 0;
    backlog.onClosed = [&] { ++closed; };
    // Hiding a window that is not shown must not count. Later OnClose hides the shown window and
    // counts once, and the Show(false) after it adds nothing.
    backlog.Show(false);
    EXPECT_EQ(closed, 0);
    backlog.Show(true);
    backlog.OnClose();
    backlog.Show(false);
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Quillane::Player::UI::Testing
