#pragma once

#include <cstddef>
#include <cstdint>

namespace Quillane::Player {

// The 4×4 texel blocks of ETC1 and ETC2 (RGB, RGB with punch-through alpha, and RGBA with
// an EAC alpha block first), decoded to RGBA8 for devices that cannot sample them. ETC1
// blocks decode as the ETC2 RGB blocks they also are. out points at the block's first
// texel of its first row in the file's order; stride is the bytes between rows of out.
// Blocks at the right or top edge write only the texels inside the picture.
class EtcBlocks {
public:
    // 8 bytes a block.
    static void DecodeRgb(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                          int rows);
    // 8 bytes a block.
    static void DecodeRgbA1(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                            int rows);
    // 16 bytes a block: the alpha block, then the colour block.
    static void DecodeRgba(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                           int rows);
};

}  // namespace Quillane::Player
