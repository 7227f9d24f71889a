/*
 * Checks how a marked-up text is cut after a number of visible characters. Parsing splits the
 * source into plain text and tag spans; rendering puts back the tags needed up to the cut, closes
 * the open spans there and wraps the rest in a transparent colour. Positions count UTF-16 units of
 * the plain text, so tags take no room and an emoji takes two.
 */
#include "ui/TypewriterText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane::Player::UI {
namespace {

// Builds the expected tail: the characters not yet shown, without their own tags.
std::string Hidden(const std::string& rest) {
    return "<color=#00000000>" + rest + "</color>";
}

TEST(TypewriterTextTest, RendersTheFirstCharactersWithTheirTags) {
    struct Case {
        const char* name;
        std::string source;
        int n;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"nothing before the first character", "<b>Hello</b> world", 0, ""},
        {"a cut inside a span closes it at the cut", "<b>Hello</b> world", 3,
         "<b>Hel</b>" + Hidden("lo world")},
        {"nested spans close in source order", "<b>ab<i>cd</i>ef</b>", 3,
         "<b>ab<i>c</i></b>" + Hidden("def")},
        {"tags at one position keep their order", "a<b><i>bc</i></b>", 2, "a<b><i>b</i></b>" + Hidden("c")},
        {"a span opening at the cut is left out", "ab<b>cd</b>", 2, "ab" + Hidden("cd")},
        {"a close closes the latest span whatever its name", "<b>ab</i>cd", 3, "<b>ab</i>c" + Hidden("d")},
        {"an unmatched close is typed out", "a</i>b", 3, "a</" + Hidden("i>b")},
        {"a never closed span is put back without a close", "<b>abc", 2, "<b>ab" + Hidden("c")},
        {"'>' is found after '<' ignoring nesting", "a<b<c>d", 1, "a" + Hidden("d")},
        {"an empty tag opens a span", "a<>bc", 2, "a<>b" + Hidden("c")},
        {"a '<' without a later '>' is text", "a<bc", 2, "a<" + Hidden("bc")},
        {"a cut inside a pair shows the whole character", "a\xF0\x9F\x98\x80z", 2,
         "a\xF0\x9F\x98\x80" + Hidden("z")},
        {"a cut after the pair", "a\xF0\x9F\x98\x80z", 3, "a\xF0\x9F\x98\x80" + Hidden("z")},
        {"at the length the source as given", "<b>ab</b>", 2, "<b>ab</b>"},
        {"spans that open at the very end are kept", "x<b></b>", 1, "x<b></b>"},
        {"beyond the length too", "ab", 10, "ab"},
    };
    for (const Case& c : cases) {
        const TypewriterText text(c.source);
        EXPECT_EQ(text.Render(c.n), c.shown) << c.name;
        // From the full length on, the source comes back unchanged, including unmatched or
        // unclosed tags.
        EXPECT_EQ(text.Render(text.Length()), c.source) << c.name;
        // The size limit, in bytes, has to hold at every cut and also one past the end.
        for (int n = 0; n <= text.Length() + 1; ++n)
            EXPECT_LE(text.Render(n).size(), text.MaxRenderedSize()) << c.name << " at " << n;
    }
}

TEST(TypewriterTextTest, PlainTextAndSpansCountUtf16Units) {
    // The emoji fills units 0 and 1, so the bold span runs from 2 to 4 and the italic one opens at
    // 4. It is never closed, which is recorded as -1.
    const TypewriterText text("\xF0\x9F\x98\x80<b>ab</b><i>c");
    EXPECT_EQ(text.plainText(),
              "\xF0\x9F\x98\x80"
              "abc");
    EXPECT_EQ(text.Length(), 5);
    ASSERT_EQ(text.tags().size(), 2u);
    EXPECT_EQ(text.tags()[0].openPos, 2);
    EXPECT_EQ(text.tags()[0].closePos, 4);
    EXPECT_EQ(text.tags()[0].openTag, "<b>");
    EXPECT_EQ(text.tags()[0].closeTag, "</b>");
    EXPECT_EQ(text.tags()[1].openPos, 4);
    EXPECT_EQ(text.tags()[1].closePos, -1);
}

}  // namespace
}  // namespace Quillane::Player::UI
