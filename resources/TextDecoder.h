#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Quillane::Player {

// Turns loaded bytes into UTF-8 text. Malformed sequences become U+FFFD, one per
// maximal invalid subpart, so the result is always valid UTF-8.
class TextDecoder {
public:
    // Text of a resource file: a UTF-8 or UTF-16 big-endian byte-order mark is honoured,
    // a leading 0xFF, 0xFE or 0xEF without a whole mark goes to the mark-detecting reader
    // (UTF-16 and UTF-32 little-endian, else UTF-8), anything else is UTF-8; trailing
    // U+0000 characters are removed (cache files end in zero padding).
    static std::string DecodeResourceText(std::span<const std::uint8_t> bytes);
    static std::string Utf8(std::span<const std::uint8_t> bytes);
    static std::string Utf16(std::span<const std::uint8_t> bytes, bool bigEndian);
    static std::string Utf32LittleEndian(std::span<const std::uint8_t> bytes);

private:
    static std::string DetectByteOrderMark(std::span<const std::uint8_t> bytes);
};

}  // namespace Quillane::Player
