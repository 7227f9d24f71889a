#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// The general decoder of the picture chain: PNG or JPEG, told apart by their first
// bytes; anything else gives none.
class EngineImageDecoder {
public:
    static std::optional<DecodedPicture> Decode(std::span<const std::uint8_t> bytes, const PictureLimits& limits);
};

}  // namespace Quillane::Player
