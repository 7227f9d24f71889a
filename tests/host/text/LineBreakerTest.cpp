/*
 * Checks where LineBreaker splits text and what it reports about the lines. Monospaced turns text
 * into glyphs with plain advances, Lines runs the breaker over them and cuts the text into
 * strings, and the table compares those with the expected lines. The last test calls the breaker
 * directly to look at glyph ranges, start and width.
 */
#include "host/Utf16.h"
#include "host/text/LineBreaker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

// One glyph of 10 pixels per character ("\n" and "\r" take none), as a monospaced font
// would give, so the rule is seen apart from any font.
std::vector<PlacedGlyph> Monospaced(std::string_view text) {
    std::vector<PlacedGlyph> glyphs;
    float pen = 0;
    for (std::size_t i = 0; i < text.size();) {
        PlacedGlyph glyph;
        // The cluster is the byte offset where the character starts, so it is taken before
        // NextCodePoint moves i past it. That call is also the loop's step: a no-break space takes
        // i on by two bytes but gives one glyph.
        glyph.cluster = static_cast<std::uint32_t>(i);
        const char32_t c = NextCodePoint(text, i);
        glyph.penX = pen;
        glyph.advance = c == U'\n' || c == U'\r' ? 0 : 10;
        pen += glyph.advance;
        glyphs.push_back(glyph);
    }
    return glyphs;
}

// A line's begin and end are byte offsets into the text, with the newline or CRLF that ended it
// left out.
std::vector<std::string> Lines(std::string_view text, float width) {
    std::vector<TextLine> lines;
    const auto glyphs = Monospaced(text);
    LineBreaker::Break(text, glyphs, width, lines);
    std::vector<std::string> texts;
    for (const TextLine& line : lines) texts.emplace_back(text.substr(line.begin, line.end - line.begin));
    return texts;
}

TEST(LineBreakerTest, BreaksWhereTheRuleAllows) {
    struct Case {
        const char* name;
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    // Widths count 10 per glyph. "aaa bbb ccc" in 75: "aaa bbb" takes 70 and fits, the space after
    // it may hang over to 80, and "ccc" moves down. "well-known" in 60: "well-k" just fits, the
    // next letter would reach 70, so the break goes back to the hyphen.
    const std::vector<Case> cases = {
        {"empty text is one empty line", "", 50, {""}},
        {"fits", "aaa bbb", 70, {"aaa bbb"}},
        {"breaks after the last space that fits", "aaa bbb ccc", 75, {"aaa bbb ", "ccc"}},
        {"spaces at the break stay on the first line", "aa   bb", 25, {"aa   ", "bb"}},
        {"a no-break space holds its neighbours",
         "x aa\xC2\xA0"
         "bb",
         55,
         {"x ",
          "aa\xC2\xA0"
          "bb"}},
        {"the same with a plain space", "x aa bb", 55, {"x aa ", "bb"}},
        {"a word longer than the line is cut, not lost", "abcdefghij", 35, {"abc", "def", "ghi", "j"}},
        {"a long word after a short one", "ab cdefgh", 35, {"ab ", "cde", "fgh"}},
        {"after a hyphen", "well-known", 60, {"well-", "known"}},
        {"newline always breaks", "ab\ncd", 100, {"ab", "cd"}},
        {"CRLF is one break", "ab\r\ncd", 100, {"ab", "cd"}},
        {"a trailing newline gives an empty last line", "ab\n", 100, {"ab", ""}},
        {"blank lines stay", "a\n\nb", 100, {"a", "", "b"}},
        {"ideographs break between each other",
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x81\xA7\xE3\x81\x99",
         25,
         {"\xE6\x97\xA5\xE6\x9C\xAC", "\xE8\xAA\x9E\xE3\x81\xA7", "\xE3\x81\x99"}},
        {"no width breaks only at newlines", "aaa bbb ccc\nd", 0, {"aaa bbb ccc", "d"}},
        {"a single glyph wider than the line still takes a line", "ab", 5, {"a", "b"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.name;
}

TEST(LineBreakerTest, LinesGiveTheirGlyphsStartAndDrawnWidth) {
    const std::string text = "aaa bbb ccc";
    const auto glyphs = Monospaced(text);
    std::vector<TextLine> lines;
    LineBreaker::Break(text, glyphs, 75, lines);
    ASSERT_EQ(lines.size(), 2u);
    // The space before the break is not drawn, so it is not in the width.
    EXPECT_FLOAT_EQ(lines[0].width, 70);
    // "aaa bbb " is eight glyphs, so the hanging space belongs to the first line's range though
    // not to its width. The second line starts at pen 80, after that space.
    EXPECT_EQ(lines[0].glyphBegin, 0u);
    EXPECT_EQ(lines[0].glyphEnd, 8u);
    EXPECT_FALSE(lines[0].hardBreak);
    EXPECT_EQ(lines[1].glyphBegin, 8u);
    EXPECT_EQ(lines[1].glyphEnd, 11u);
    EXPECT_FLOAT_EQ(lines[1].startX, 80);
    EXPECT_FLOAT_EQ(lines[1].width, 30);
}

}  // namespace
}  // namespace Quillane::Host
