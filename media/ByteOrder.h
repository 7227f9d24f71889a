#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Quillane::Player {

// Reads of fixed-width integers at an offset of a byte span; an offset whose value
// would reach past the end gives none.
class ByteOrder {
public:
    using Bytes = std::span<const std::uint8_t>;

    static bool Has(Bytes bytes, std::size_t offset, std::size_t count) {
        return offset <= bytes.size() && count <= bytes.size() - offset;
    }
    static std::optional<std::uint16_t> Le16(Bytes bytes, std::size_t offset) {
        if (!Has(bytes, offset, 2)) return std::nullopt;
        return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
    }
    static std::optional<std::uint32_t> Le32(Bytes bytes, std::size_t offset) {
        if (!Has(bytes, offset, 4)) return std::nullopt;
        return static_cast<std::uint32_t>(bytes[offset]) | static_cast<std::uint32_t>(bytes[offset + 1]) << 8 |
               static_cast<std::uint32_t>(bytes[offset + 2]) << 16 |
               static_cast<std::uint32_t>(bytes[offset + 3]) << 24;
    }
    static std::optional<std::uint16_t> Be16(Bytes bytes, std::size_t offset) {
        if (!Has(bytes, offset, 2)) return std::nullopt;
        return static_cast<std::uint16_t>(bytes[offset] << 8 | bytes[offset + 1]);
    }
    static std::optional<std::uint32_t> Be32(Bytes bytes, std::size_t offset) {
        if (!Has(bytes, offset, 4)) return std::nullopt;
        return static_cast<std::uint32_t>(bytes[offset]) << 24 | static_cast<std::uint32_t>(bytes[offset + 1]) << 16 |
               static_cast<std::uint32_t>(bytes[offset + 2]) << 8 | static_cast<std::uint32_t>(bytes[offset + 3]);
    }
    // Whether the bytes at offset are exactly the given ones (a magic or a chunk type).
    static bool Matches(Bytes bytes, std::size_t offset, std::string_view expected) {
        if (!Has(bytes, offset, expected.size())) return false;
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (bytes[offset + i] != static_cast<std::uint8_t>(expected[i])) return false;
        }
        return true;
    }
};

}  // namespace Quillane::Player
