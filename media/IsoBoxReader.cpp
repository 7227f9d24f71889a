/*
 * Walks the sibling boxes of an ISO media file by their sizes; the cursors returned keep offsets
 * into the whole data, so lookups can be chained.
 */
#include "media/IsoBoxReader.h"

#include "media/ByteOrder.h"

namespace Quillane::Player {

std::optional<IsoBoxReader> IsoBoxReader::Find(std::string_view type) const {
    // Summed in 64 bits so it cannot wrap. With the end inside the data, the loop condition
    // guarantees a full header to read.
    const std::uint64_t end = std::uint64_t{offset} + length;
    if (end > data.size()) return std::nullopt;
    std::uint64_t position = offset;
    while (position + 8 < end) {
        const auto at = static_cast<std::size_t>(position);
        const std::uint32_t size = *ByteOrder::Be32(data, at);
        if (size < 8 || size > end - position) return std::nullopt;
        if (ByteOrder::Matches(data, at + 4, type)) return IsoBoxReader{data, at + 8, size - std::size_t{8}};
        position += size;
    }
    return std::nullopt;
}

std::optional<IsoBoxReader> IsoBoxReader::Skip(std::size_t n) const {
    if (n >= length) return std::nullopt;
    return IsoBoxReader{data, offset + n, length - n};
}

}  // namespace Quillane::Player
