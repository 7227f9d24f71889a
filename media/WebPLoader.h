#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// WebP files: the size from the first "VP8 " or "VP8L" chunk, the pixels from libwebp
// as RGBA, bottom row first. Chunk sizes are read in 64-bit arithmetic, so a huge one
// ends the walk instead of wrapping; a size over the limits or one that libwebp does not
// confirm gives none.
class WebPLoader {
public:
    using Bytes = std::span<const std::uint8_t>;

    static bool IsWebP(Bytes data);
    static bool GetSize(Bytes data, int& width, int& height);
    static std::optional<DecodedPicture> Load(Bytes data, const PictureLimits& limits);
};

}  // namespace Quillane::Player
