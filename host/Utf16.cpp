#include "host/Utf16.h"

#include <cstdint>

namespace Quillane::Host {
namespace {

struct Lead {
    // Bytes of the whole sequence; 0 for a byte that starts none.
    std::size_t length;
    // The range the second byte must lie in (it excludes overlong forms, surrogates and
    // values beyond U+10FFFF).
    std::uint8_t low;
    std::uint8_t high;
};

Lead LeadOf(std::uint8_t byte) {
    if (byte >= 0xC2 && byte <= 0xDF) return {2, 0x80, 0xBF};
    if (byte == 0xE0) return {3, 0xA0, 0xBF};
    if (byte == 0xED) return {3, 0x80, 0x9F};
    if (byte >= 0xE1 && byte <= 0xEF) return {3, 0x80, 0xBF};
    if (byte == 0xF0) return {4, 0x90, 0xBF};
    if (byte >= 0xF1 && byte <= 0xF3) return {4, 0x80, 0xBF};
    if (byte == 0xF4) return {4, 0x80, 0x8F};
    return {0, 0, 0};
}

// One character at byte i: how many bytes it takes and how many UTF-16 code units it is.
struct Character {
    std::size_t bytes;
    std::size_t units;
};

Character CharacterAt(std::string_view utf8, std::size_t i) {
    const auto byte = static_cast<std::uint8_t>(utf8[i]);
    if (byte < 0x80) return {1, 1};
    const Lead lead = LeadOf(byte);
    const std::size_t size = utf8.size();
    std::size_t next = i + 1;
    bool whole = lead.length != 0;
    if (whole) {
        for (std::size_t k = 1; k < lead.length; ++k, ++next) {
            if (next >= size) {
                whole = false;
                break;
            }
            const auto continuation = static_cast<std::uint8_t>(utf8[next]);
            const std::uint8_t low = k == 1 ? lead.low : 0x80;
            const std::uint8_t high = k == 1 ? lead.high : 0xBF;
            if (continuation < low || continuation > high) {
                whole = false;
                break;
            }
        }
    }
    // A four-byte sequence is a surrogate pair in UTF-16; anything cut short is one
    // replacement character up to the byte that broke it.
    return {next - i, whole && lead.length == 4 ? 2u : 1u};
}

}  // namespace

char32_t NextCodePoint(std::string_view utf8, std::size_t& i) {
    const Character character = CharacterAt(utf8, i);
    const auto lead = static_cast<std::uint8_t>(utf8[i]);
    const std::size_t start = i;
    i += character.bytes;
    if (lead < 0x80) return lead;
    if (character.bytes != LeadOf(lead).length) return U'\uFFFD';
    char32_t code = lead & (0xFF >> (character.bytes + 1));
    for (std::size_t k = start + 1; k < i; ++k)
        code = (code << 6) | (static_cast<std::uint8_t>(utf8[k]) & 0x3F);
    return code;
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const Character character = CharacterAt(utf8, i);
        units += character.units;
        i += character.bytes;
    }
    return units;
}

std::size_t Utf16PrefixBytes(std::string_view utf8, std::size_t units) {
    std::size_t taken = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const Character character = CharacterAt(utf8, i);
        if (taken + character.units > units) break;
        taken += character.units;
        i += character.bytes;
    }
    return i;
}

}  // namespace Quillane::Host
