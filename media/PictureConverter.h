#pragma once

#include <optional>

#include "media/DecodedPicture.h"

namespace Quillane::Player {

// Our textures take 8-bit RGBA. Pictures in the other stored formats are turned into it
// on the CPU: the byte orders, the 16-bit packings, 8-bit alpha (white with that alpha)
// and the DXT1, DXT5, ETC1 and ETC2 blocks. The first level shown is the one the
// picture's mip limit leaves (never past the last one); the smaller levels are dropped.
// PVRTC data give none.
class PictureConverter {
public:
    static std::optional<DecodedPicture> ToRgba32(const DecodedPicture& picture);
};

}  // namespace Quillane::Player
