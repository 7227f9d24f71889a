/*
 * Computes the stored size of a texture level from its format and sides. Formats fall into three
 * groups, tried in turn: whole pixels, 4×4 blocks, and PVRTC as what remains. A zero from either
 * size table means "not in this group", so a format added to the enum but to neither table would
 * be sized as PVRTC.
 */
#include "media/TextureLevels.h"

#include <algorithm>

namespace Quillane::Player {
namespace {

// Bytes of one 4×4 block, 0 for the pixel formats.
std::uint32_t BlockBytes(PixelFormat format) {
    switch (format) {
        case PixelFormat::DXT1:
        case PixelFormat::ETC1_RGB4:
        case PixelFormat::ETC2_RGB:
        case PixelFormat::ETC2_RGBA1: return 8;
        case PixelFormat::DXT5:
        case PixelFormat::ETC2_RGBA8: return 16;
        default: return 0;
    }
}

}  // namespace

bool TextureLevels::IsBlockFormat(PixelFormat format) {
    // This includes PVRTC, for which BlockBytes also gives 0.
    return PixelBytes(format) == 0;
}

std::uint32_t TextureLevels::PixelBytes(PixelFormat format) {
    switch (format) {
        case PixelFormat::RGBA32:
        case PixelFormat::BGRA32:
        case PixelFormat::ARGB32: return 4;
        case PixelFormat::RGB24: return 3;
        case PixelFormat::RGB565:
        case PixelFormat::RGBA4444:
        case PixelFormat::ARGB4444: return 2;
        case PixelFormat::Alpha8: return 1;
        default: return 0;
    }
}

std::optional<std::uint64_t> TextureLevels::LevelBytes(PixelFormat format, std::uint32_t width,
                                                       std::uint32_t height) {
    if (width == 0 || height == 0) return std::nullopt;
    if (const std::uint32_t pixel = PixelBytes(format)) return std::uint64_t{width} * height * pixel;
    // Sides round up to whole blocks, so 5 × 5 in DXT1 takes 2 × 2 blocks, 32 bytes. Widening
    // before the + 3 keeps sides near 2^32 from wrapping.
    if (const std::uint32_t block = BlockBytes(format))
        return std::uint64_t{block} * ((std::uint64_t{width} + 3) / 4) * ((std::uint64_t{height} + 3) / 4);
    // PVRTC: blocks of 4×4 (4 bits a pixel) or 8×4 (2 bits), at least 2×2 blocks.
    const bool twoBits = format == PixelFormat::PVRTC_RGB2 || format == PixelFormat::PVRTC_RGBA2;
    const std::uint64_t blockWidth = twoBits ? 8 : 4;
    const std::uint64_t blocksX = std::max<std::uint64_t>((width + blockWidth - 1) / blockWidth, 2);
    const std::uint64_t blocksY = std::max<std::uint64_t>((std::uint64_t{height} + 3) / 4, 2);
    // An 8 × 8 level at 2 bits spans one block by two, but the minimum raises it to 2 × 2, 32
    // bytes.
    return blocksX * blocksY * 8;
}

}  // namespace Quillane::Player
