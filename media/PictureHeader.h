#pragma once

#include <cstdint>
#include <span>

namespace Quillane::Player {

// Sizes read from picture headers without decoding the picture.
class PictureHeader {
public:
    // The size in a JPEG (its first start-of-frame segment) or PNG (IHDR) header. Width
    // and height are set to 0 first; 23 bytes or fewer, another format or a header that
    // can not be read give false.
    static bool GetResolution(std::span<const std::uint8_t> bytes, int& width, int& height);
};

}  // namespace Quillane::Player
