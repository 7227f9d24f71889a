/*
 * Runs tables of UTF-8 byte strings through the UTF-16 helpers and compares lengths, cut positions
 * and decoded characters with known values. The tables share one rule for bad input: a sequence
 * that starts well and is cut off counts as one character, while in overlong, surrogate and
 * out-of-range forms each byte counts by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/Utf16.h"

namespace Quillane::Host {
namespace {

TEST(Utf16Test, LengthCountsCodeUnits) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t units;
    };
    // Some literals are split in two because a hex escape swallows every hex digit after it:
    // "a\x80b" would read 80b as one number. A sequence cut off before its end counts one unit,
    // even when the whole one would have needed a pair.
    const std::vector<Case> cases = {
        {"empty", "", 0},
        {"ASCII", "Hello", 5},
        {"two-byte letters", "\xC3\xA9t\xC3\xA9", 3},               // été
        {"three-byte letters", "\xE6\x97\xA5\xE6\x9C\xAC", 2},      // 日本
        {"beyond the basic plane: a pair", "\xF0\x9F\x98\x80", 2},  // U+1F600
        {"mixed",
         "a\xF0\x9F\x98\x80"
         "b\xE2\x82\xAC",
         5},                                            // a😀b€
        {"highest code point", "\xF4\x8F\xBF\xBF", 2},  // U+10FFFF
        {"stray continuation byte",
         "a\x80"
         "b",
         3},
        {"cut-off pair counts once", "a\xF0\x9F\x98", 2},
        {"cut short before another letter",
         "\xE6\x97"
         "a",
         2},
        {"overlong form: each byte", "\xC0\xAF", 2},
        {"encoded surrogate: each byte", "\xED\xA0\x80", 3},
        {"beyond U+10FFFF: each byte", "\xF4\x90\x80\x80", 4},
        {"invalid lead bytes", "\xFF\xFE", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf16Length(c.text), c.units);
    }
}

TEST(Utf16Test, PrefixNeverSplitsACharacter) {
    struct Case {
        const char* name;
        std::string text;
        std::size_t units;
        std::size_t bytes;
    };
    // With two units asked of a😀b, a takes one and the pair needs two more, so the prefix stops
    // after 1 byte; three units take 1 + 4 = 5 bytes.
    const std::vector<Case> cases = {
        {"nothing of empty", "", 3, 0},
        {"none asked", "Hello", 0, 0},
        {"ASCII", "Hello", 3, 3},
        {"more than there is", "Hi", 10, 2},
        {"two-byte letter whole", "\xC3\xA9t\xC3\xA9", 2, 3},
        {"pair not halved",
         "a\xF0\x9F\x98\x80"
         "b",
         2, 1},
        {"pair whole",
         "a\xF0\x9F\x98\x80"
         "b",
         3, 5},
        {"broken sequence is one unit",
         "\xE6\x97"
         "a",
         1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf16PrefixBytes(c.text, c.units), c.bytes);
    }
}

TEST(Utf16Test, NextCodePointReadsCharactersAndReplacesMalformedOnes) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> characters;
    };
    const std::vector<Case> cases = {
        {"ASCII", "ab", {U'a', U'b'}},
        {"two, three and four bytes",
         "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
         {U'\u00E9', U'\u20AC', U'\U0001F600'}},
        {"stray continuation byte", "a\x80", {U'a', U'\uFFFD'}},
        {"cut-off pair", "\xF0\x9F\x98", {U'\uFFFD'}},
        {"encoded surrogate: each byte", "\xED\xA0\x80", {U'\uFFFD', U'\uFFFD', U'\uFFFD'}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> read;
        // The loop has no step of its own: NextCodePoint moves i past what it read, and has to do
        // so for malformed bytes too or the loop would never end.
        for (std::size_t i = 0; i < c.text.size();) read.push_back(NextCodePoint(c.text, i));
        EXPECT_EQ(read, c.characters) << c.name;
    }
}

}  // namespace
}  // namespace Quillane::Host
