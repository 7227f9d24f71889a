#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace Quillane::Player {

// A cursor on the content of one box of an ISO base media file (a 32-bit big-endian size
// that counts its 8-byte header, a four-character type, the content).
struct IsoBoxReader {
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;
    std::size_t length = 0;

    // A cursor over the whole file.
    static IsoBoxReader Over(std::span<const std::uint8_t> data) { return {data, 0, data.size()}; }
    // The content of the first child box of that type. A box size below the 8 bytes of
    // its header, or past the end of this content, ends the search with none.
    std::optional<IsoBoxReader> Find(std::string_view type) const;
    // The same content from n bytes in, or none when n is not less than its length.
    std::optional<IsoBoxReader> Skip(std::size_t n) const;
};

}  // namespace Quillane::Player
