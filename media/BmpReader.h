#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// Uncompressed 24- and 32-bit BMP files with the core, info and V2 to V5 headers, to
// 8-bit RGBA, bottom row first. 32-bit pixels keep their alpha (from the alpha mask of
// a bit-field file, else the fourth byte) unless every pixel's alpha is 0, which is how
// writers that ignore alpha leave it; such files are opaque. Every offset and size is
// checked against the bytes; anything else (palettes, run-length data, damage) gives
// none.
class BmpReader {
public:
    static std::optional<DecodedPicture> Read(std::span<const std::uint8_t> bytes, const PictureLimits& limits);
};

}  // namespace Quillane::Player
