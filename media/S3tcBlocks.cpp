/*
 * Turns one compressed 4×4 block into RGBA texels. Both formats first build a four-entry palette
 * from the block's two 16-bit colours, then pick an entry per texel by a 2-bit index. DXT5 keeps
 * its colour part in the second 8 bytes and adds a separate alpha pass over the same texels. The
 * functions check no sizes, so the caller must supply a whole block (8 bytes for DXT1, 16 for
 * DXT5) and room for the texels asked for.
 */
#include "media/S3tcBlocks.h"

#include <array>
#include <cstring>

namespace Quillane::Player {
namespace {

using Palette = std::array<std::array<std::uint8_t, 4>, 4>;

std::array<std::uint8_t, 4> Expand565(std::uint16_t c) {
    const unsigned r = (c >> 11) & 0x1F;
    const unsigned g = (c >> 5) & 0x3F;
    const unsigned b = c & 0x1F;
    // The top bits are repeated in the low ones so the range ends stay exact: 31 becomes 248 | 7 =
    // 255, where a plain shift would stop at 248.
    return {static_cast<std::uint8_t>(r << 3 | r >> 2), static_cast<std::uint8_t>(g << 2 | g >> 4),
            static_cast<std::uint8_t>(b << 3 | b >> 2), 255};
}

// The four colours of a colour block. DXT1 blocks whose first colour is not above the
// second have three colours and transparent black; DXT5 colour blocks always have four.
Palette Colors(const std::uint8_t* block, bool fourAlways) {
    const auto c0 = static_cast<std::uint16_t>(block[0] | block[1] << 8);
    const auto c1 = static_cast<std::uint16_t>(block[2] | block[3] << 8);
    Palette p{Expand565(c0), Expand565(c1), {}, {}};
    // The order of the two stored colours selects the mode. Pure red F800 above pure blue 001F
    // gives the blends (170, 0, 85) and (85, 0, 170).
    if (fourAlways || c0 > c1) {
        for (int k = 0; k < 3; ++k) {
            p[2][k] = static_cast<std::uint8_t>((2 * p[0][k] + p[1][k]) / 3);
            p[3][k] = static_cast<std::uint8_t>((p[0][k] + 2 * p[1][k]) / 3);
        }
        p[2][3] = p[3][3] = 255;
    } else {
        for (int k = 0; k < 3; ++k) p[2][k] = static_cast<std::uint8_t>((p[0][k] + p[1][k]) / 2);
        p[2][3] = 255;
        p[3] = {0, 0, 0, 0};
    }
    return p;
}

void WriteColors(const std::uint8_t* colorBlock, const Palette& p, std::uint8_t* out, std::size_t stride,
                 int columns, int rows) {
    const std::uint32_t indices = static_cast<std::uint32_t>(colorBlock[4]) | colorBlock[5] << 8 |
                                  colorBlock[6] << 16 | static_cast<std::uint32_t>(colorBlock[7]) << 24;
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* row = out + y * stride;
        for (int x = 0; x < columns; ++x) {
            // The position always counts four texels per row, even when columns is smaller, so a
            // cropped block keeps its layout. Texel x = 1, y = 2 uses bits 18 and 19.
            const unsigned index = (indices >> (2 * (4 * y + x))) & 3;
            std::memcpy(row + 4 * x, p[index].data(), 4);
        }
    }
}

}  // namespace

void S3tcBlocks::DecodeDxt1(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                            int rows) {
    WriteColors(block, Colors(block, false), out, stride, columns, rows);
}

void S3tcBlocks::DecodeDxt5(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                            int rows) {
    const std::uint8_t* colorBlock = block + 8;
    // Colours go first because they write all four bytes, alpha as 255; the loop at the end then
    // replaces that alpha.
    WriteColors(colorBlock, Colors(colorBlock, true), out, stride, columns, rows);
    const unsigned a0 = block[0];
    const unsigned a1 = block[1];
    std::array<std::uint8_t, 8> alphas{static_cast<std::uint8_t>(a0), static_cast<std::uint8_t>(a1)};
    if (a0 > a1) {
        // With a0 = 200 and a1 = 60, entry 2 is (6 × 200 + 60) / 7 = 180 and entry 7 is 80.
        for (unsigned i = 1; i < 7; ++i)
            alphas[i + 1] = static_cast<std::uint8_t>(((7 - i) * a0 + i * a1) / 7);
    } else {
        // Equal or rising ends leave room for exact 0 and 255: 50 and 100 give 60, 70, 80 and 90
        // between them.
        for (unsigned i = 1; i < 5; ++i)
            alphas[i + 1] = static_cast<std::uint8_t>(((5 - i) * a0 + i * a1) / 5);
        alphas[6] = 0;
        alphas[7] = 255;
    }
    std::uint64_t indices = 0;
    // Sixteen 3-bit indices fill 48 bits, so each byte is widened before a shift of up to 40.
    for (int i = 0; i < 6; ++i) indices |= std::uint64_t{block[2 + i]} << (8 * i);
    for (int y = 0; y < rows; ++y) {
        std::uint8_t* row = out + y * stride;
        for (int x = 0; x < columns; ++x) row[4 * x + 3] = alphas[(indices >> (3 * (4 * y + x))) & 7];
    }
}

}  // namespace Quillane::Player
