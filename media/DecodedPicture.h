#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/PixelFormat.h"

namespace Quillane::Player {

// A picture on the CPU side, ready to become a texture. Rows are stored bottom row
// first, the texture origin being the lower left corner.
struct DecodedPicture {
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::RGBA32;
    // When set, pixels hold the top level followed by the smaller levels, as stored.
    bool mipmaps = false;
    std::vector<std::uint8_t> pixels;
    // The resource name the picture was loaded under.
    std::string name;
    // Levels stored in pixels (1 without mipmaps), and how many top levels the texture
    // leaves out (the quality setting's mip limit, as the loader decided it).
    int levelCount = 1;
    int mipLimit = 0;
};

}  // namespace Quillane::Player
