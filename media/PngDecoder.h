#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// PNG through libpng: every colour type and bit depth becomes 8-bit RGBA, bottom row
// first. A damaged, truncated or oversized file gives none.
class PngDecoder {
public:
    static std::optional<DecodedPicture> Decode(std::span<const std::uint8_t> bytes, const PictureLimits& limits);
};

}  // namespace Quillane::Player
