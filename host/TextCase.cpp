/*
 * Decodes UTF-8 with ICU's macros, lowers each code point and encodes it again.
 */
#include "host/TextCase.h"

#include <cstdint>

#include <unicode/uchar.h>
#include <unicode/utf8.h>

namespace Quillane::Host {

std::string TextCase::Lower(std::string_view text) {
    std::string lower;
    // Only a first guess, as lowering can change the byte count: U+023A takes two bytes, its lower
    // case U+2C65 three.
    lower.reserve(text.size());
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    const auto length = static_cast<std::int32_t>(text.size());
    std::int32_t at = 0;
    while (at < length) {
        const std::int32_t start = at;
        UChar32 c = 0;
        // Moves at past the bytes read and makes c negative when they are ill-formed.
        U8_NEXT(bytes, at, length, c);
        if (c < 0) {
            lower.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(at - start)));
            continue;
        }
        std::uint8_t encoded[U8_MAX_LENGTH];
        std::int32_t size = 0;
        // Room for any code point, and u_tolower gives only valid ones.
        U8_APPEND_UNSAFE(encoded, size, u_tolower(c));
        lower.append(reinterpret_cast<const char*>(encoded), static_cast<std::size_t>(size));
    }
    return lower;
}

}  // namespace Quillane::Host
