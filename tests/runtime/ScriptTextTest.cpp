#include "runtime/ScriptText.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillane::Player {
namespace {

TEST(ScriptTextTest, TrimsUnicodeWhiteSpace) {
    struct Case {
        std::string text;
        std::string trimmed;
        std::string endTrimmed;
    };
    const Case cases[] = {
        {" \t a b \r\n", "a b", " \t a b"},
        {"\xC2\xA0x\xE3\x80\x80", "x", "\xC2\xA0x"},          // no-break and ideographic spaces
        {"\xE2\x80\x83x\xE2\x80\xA9", "x", "\xE2\x80\x83x"},  // em space, paragraph separator
        {"\xE3\x80\x81", "\xE3\x80\x81", "\xE3\x80\x81"},     // an ideographic comma is no space
        {"x\x80", "x\x80", "x\x80"},                          // a stray continuation byte
        {"\xE3\x80", "\xE3\x80", "\xE3\x80"},                 // a cut-off character
        {"   ", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TrimWhiteSpace(c.text), c.trimmed) << c.text;
        EXPECT_EQ(TrimEndWhiteSpace(c.text), c.endTrimmed) << c.text;
    }
}

TEST(ScriptTextTest, RecognisesDecimalDigitsOfEveryScript) {
    const std::pair<std::string, bool> cases[] = {
        {"", true},
        {"0123456789", true},
        {"\xD9\xA0\xD9\xA9", true},          // Arabic-Indic zero and nine
        {"\xEF\xBC\x90\xEF\xBC\x99", true},  // full-width zero and nine
        {"\xEF\xBC\x9A", false},             // full-width colon, just past nine
        {"\xC2\xB2", false},                 // superscript two is no decimal digit
        {"1.5", false},
        {"\xF0\x9D\x9F\x8E", false},  // a digit outside the basic plane
        {"\xC0\xB0", false},          // an overlong zero
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(IsAllDigits(text), expected) << text;
}

}  // namespace
}  // namespace Quillane::Player
