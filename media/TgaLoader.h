#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// Truevision TGA files without a colour map, raw or run-length encoded, of 24 bits (to
// RGB24) or 32 bits (BGRA32 as stored), bottom row first. 8-bit files are recognised
// but give none. Run-length packets are checked against both the file and the picture,
// so a damaged or short file gives none.
class TgaLoader {
public:
    using Bytes = std::span<const std::uint8_t>;

    static bool IsTga(Bytes data);
    static std::optional<DecodedPicture> Load(Bytes data, const PictureLimits& limits);
};

}  // namespace Quillane::Player
