#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// KTX 1.1 files of one 2D face in little-endian order: the levels' texel data joined
// into one buffer, in the format glInternalFormat names (RGB, RGBA, 565, 4444, DXT1,
// DXT5, ETC1, three ETC2 forms, four PVRTC forms). Every level loses the padding KTX
// puts behind its rows and behind the level itself. Cube maps, arrays, other formats,
// level sizes that do not match the format and truncated files give none.
class KtxLoader {
public:
    using Bytes = std::span<const std::uint8_t>;

    static bool IsKtx(Bytes data);
    static std::optional<DecodedPicture> Load(Bytes data, const PictureLimits& limits);
    // The format a glInternalFormat value names, or none.
    static std::optional<PixelFormat> KtxInternalFormat(std::uint32_t glInternalFormat);
};

}  // namespace Quillane::Player
