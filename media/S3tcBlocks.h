#pragma once

#include <cstddef>
#include <cstdint>

namespace Quillane::Player {

// The 4×4 texel blocks of DXT1 (BC1) and DXT5 (BC3), decoded to RGBA8. out points at the
// block's first texel of its first row in the file's order; stride is the bytes between
// rows of out. Blocks at the right or top edge write only the texels inside the picture.
class S3tcBlocks {
public:
    static void DecodeDxt1(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                           int rows);
    static void DecodeDxt5(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                           int rows);
};

}  // namespace Quillane::Player
