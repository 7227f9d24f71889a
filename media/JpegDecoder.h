#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// JPEG through libjpeg-turbo: colour and grey files become 8-bit RGBA, bottom row
// first. A damaged, truncated or oversized file gives none; so does a file the library
// can not convert to RGB (CMYK).
class JpegDecoder {
public:
    static std::optional<DecodedPicture> Decode(std::span<const std::uint8_t> bytes, const PictureLimits& limits);
};

}  // namespace Quillane::Player
