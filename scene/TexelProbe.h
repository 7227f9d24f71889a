#pragma once

#include <optional>

#include "host/graphics/Texture.h"

namespace Quillane::Player::Scene2DNodes {

// Reads one texel of a texture on the device: the texel's centre is drawn into a 1 × 1
// temporary target (so bilinear sampling gives the texel itself) and read back. Taps
// are rare, so nothing is kept between reads.
class TexelProbe {
public:
    // The alpha of texel (x, y), counted from the bottom left; none when there is no
    // device that draws pixels, the copy shader is missing, or the texel is outside.
    static std::optional<float> Alpha(const Host::Texture& texture, int x, int y);
};

}  // namespace Quillane::Player::Scene2DNodes
