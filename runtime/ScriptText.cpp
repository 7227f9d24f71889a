/*
 * Trims white space and tests for digits in UTF-8 text, one code point at a time. Decode turns the
 * bytes at a position into a code point and a length, IsWhiteSpace and IsDigit classify it, and
 * the public functions step on by that length. Trimming from the end first has to find where the
 * last character starts, which WhiteSpaceBefore does. The trimmed results are views into the
 * caller's text, so they last no longer than that text.
 */
#include "runtime/ScriptText.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace Quillane::Player {
namespace {

// Lies above 0x10FFFF, so it equals no decoded character and fails both classifiers without a
// check of its own.
constexpr char32_t invalid = 0xFFFFFFFF;

// Decodes the UTF-8 character starting at text[i]; gives its length, or invalid with length 1.
char32_t Decode(std::string_view text, std::size_t i, std::size_t& length) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    length = 1;
    if (lead < 0x80) return lead;
    std::size_t count = 0;
    char32_t code = 0;
    if ((lead & 0xE0) == 0xC0) {
        count = 1;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        count = 2;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        count = 3;
        code = lead & 0x07;
    } else {
        return invalid;
    }
    // The last continuation byte sits at i + count, so a sequence cut off by the end of the text
    // is refused before it is read.
    if (i + count >= text.size()) return invalid;
    for (std::size_t k = 1; k <= count; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return invalid;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by the number of continuation bytes; it refuses overlong forms. C0 A0 decodes to
    // 0x20 with count 1, which is below 0x80, so it does not pass for a space.
    constexpr std::array<char32_t, 4> smallest{0, 0x80, 0x800, 0x10000};
    if (code < smallest[count] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return invalid;
    length = count + 1;
    return code;
}

bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// First code points of the blocks of ten decimal digits in the basic plane.
constexpr std::array<char32_t, 37> digitBlocks{
    0x0030, 0x0660, 0x06F0, 0x07C0, 0x0966, 0x09E6, 0x0A66, 0x0AE6, 0x0B66, 0x0BE6, 0x0C66, 0x0CE6, 0x0D66,
    0x0DE6, 0x0E50, 0x0ED0, 0x0F20, 0x1040, 0x1090, 0x17E0, 0x1810, 0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50,
    0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0, 0xA9F0, 0xAA50, 0xABF0, 0xFF10,
};

bool IsDigit(char32_t c) {
    if (c >= 0x10000) return false;
    // Finds the first block past c, so the one before it is the candidate: 0x0665 lands after
    // 0x0660, and the difference 5 makes it a digit.
    const auto block = std::upper_bound(digitBlocks.begin(), digitBlocks.end(), c);
    return block != digitBlocks.begin() && c - *(block - 1) < 10;
}

// Length of the white-space character that ends at text[end - 1], or 0.
std::size_t WhiteSpaceBefore(std::string_view text, std::size_t end) {
    // Needs end > 0. It steps back over at most three continuation bytes to reach a possible lead
    // byte.
    std::size_t start = end - 1;
    while (start > 0 && end - start < 4 && (static_cast<std::uint8_t>(text[start]) & 0xC0) == 0x80) --start;
    std::size_t length = 0;
    const char32_t c = Decode(text, start, length);
    // The decoded character must end exactly at end; otherwise the tail holds stray bytes and
    // nothing is trimmed.
    return start + length == end && IsWhiteSpace(c) ? length : 0;
}

}  // namespace

std::string_view TrimEndWhiteSpace(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        const std::size_t length = WhiteSpaceBefore(text, end);
        if (length == 0) break;
        end -= length;
    }
    return text.substr(0, end);
}

std::string_view TrimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t length = 0;
        if (!IsWhiteSpace(Decode(text, begin, length))) break;
        begin += length;
    }
    return TrimEndWhiteSpace(text.substr(begin));
}

bool IsAllDigits(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = 0;
        if (!IsDigit(Decode(text, i, length))) return false;
        i += length;
    }
    return true;
}

}  // namespace Quillane::Player
