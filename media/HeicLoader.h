#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// HEIC files are recognised and their size read from the "ispe" property box, but there
// is no decoder for them: Load logs that once per file and gives none, so the file never
// reaches another decoder.
class HeicLoader {
public:
    using Bytes = std::span<const std::uint8_t>;

    static bool IsHeic(Bytes data);
    static bool GetSize(Bytes data, int& width, int& height);
    static std::optional<DecodedPicture> Load(Bytes data, const PictureLimits& limits);
};

}  // namespace Quillane::Player
