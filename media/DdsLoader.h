#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "media/DecodedPicture.h"
#include "media/PictureLimits.h"

namespace Quillane::Player {

// DirectDraw Surface files: the stored texel data of the chosen levels as it is, in the
// format the header's pixel format names (DXT1, DXT5, 32- and 24-bit colour, 565, the
// two 4444 layouts, 8-bit alpha). Every size is checked against the file and the limits
// before anything is allocated; four-character codes other than DXT1 and DXT5, unknown
// masks, damaged headers and files shorter than their levels give none.
class DdsLoader {
public:
    using Bytes = std::span<const std::uint8_t>;

    static bool IsDds(Bytes data);
    // mipsToSkip top levels are left out (at most all but the last one); -1 skips none.
    static std::optional<DecodedPicture> Load(Bytes data, int mipsToSkip, const PictureLimits& limits);
};

}  // namespace Quillane::Player
