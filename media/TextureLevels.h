#pragma once

#include <cstdint>
#include <optional>

#include "media/PixelFormat.h"

namespace Quillane::Player {

// How many bytes one level of a texture takes in each stored format, for the loaders
// that step over levels and check a file's sizes.
class TextureLevels {
public:
    // Bytes of one width × height level stored tightly (block formats by whole blocks),
    // or none for a side of 0. Sides are 32-bit, so the product stays inside 64 bits.
    static std::optional<std::uint64_t> LevelBytes(PixelFormat format, std::uint32_t width,
                                                   std::uint32_t height);
    static bool IsBlockFormat(PixelFormat format);
    // Bytes of one pixel of an uncompressed format, 0 for the block formats.
    static std::uint32_t PixelBytes(PixelFormat format);
    // The side of the next smaller level.
    static std::uint32_t Half(std::uint32_t side) { return side > 1 ? side / 2 : 1; }
};

}  // namespace Quillane::Player
