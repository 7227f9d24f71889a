#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// BMP files with the core, info and V2 to V5 headers, to 8-bit RGBA, bottom row first:
// 1-, 4- and 8-bit palettes (also run-length, RLE4 and RLE8), 16- and 32-bit pixels
// (5-5-5 by default, or the file's bit fields) and 24-bit pixels. 16- and 32-bit pixels
// keep their alpha (from an alpha mask, or a 32-bit pixel's fourth byte) unless every
// pixel's alpha is 0, which is how writers that ignore alpha leave it; such files are
// opaque. Every offset and size is checked against the bytes; anything else (2 or 64
// bits, embedded JPEG or PNG, damage) gives none.
class BmpReader {
public:
    static std::optional<DecodedPicture> Read(std::span<const std::uint8_t> bytes,
                                              const PictureLimits& limits);
};

}  // namespace Quillane::Player
