#include "media/EtcBlocks.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Rgba = std::array<int, 4>;
using Decoder = void (*)(const std::uint8_t*, std::uint8_t*, std::size_t, int, int);

struct Expected {
    int x, y;
    Rgba rgba;
};

struct Case {
    std::string label;
    Decoder decode;
    Bytes block;
    std::vector<Expected> texels;
};

Rgba At(const Bytes& out, int x, int y) {
    const std::size_t i = static_cast<std::size_t>(y * 4 + x) * 4;
    return {out[i], out[i + 1], out[i + 2], out[i + 3]};
}

// Index bytes giving the texels of column 0 (rows 0 to 3) the indices 0, 1, 2 and 3, the
// other texels 0: the high bits in bytes 4 and 5, the low bits in bytes 6 and 7.
constexpr std::uint8_t kColumn0[4] = {0x00, 0x0C, 0x00, 0x0A};

Bytes Block(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, bool column0Indices = false) {
    Bytes block{b0, b1, b2, b3, 0, 0, 0, 0};
    if (column0Indices)
        for (int k = 0; k < 4; ++k) block[static_cast<std::size_t>(4 + k)] = kColumn0[k];
    return block;
}

Bytes Concat(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(EtcBlocksTest, BlocksOfKnownColours) {
    const Decoder rgb = &EtcBlocks::DecodeRgb;
    const Decoder rgbA1 = &EtcBlocks::DecodeRgbA1;
    const Decoder rgba = &EtcBlocks::DecodeRgba;
    const Case cases[] = {
        // Individual mode, 4-bit colours red | green, table 0, every index 0 (+2).
        {"individual halves side by side",
         rgb,
         Block(0xF0, 0x0F, 0x00, 0x00),
         {{0, 0, {255, 2, 2, 255}},
          {1, 3, {255, 2, 2, 255}},
          {2, 0, {2, 255, 2, 255}},
          {3, 3, {2, 255, 2, 255}}}},
        {"individual halves flipped",
         rgb,
         Block(0xF0, 0x0F, 0x00, 0x01),
         {{3, 1, {255, 2, 2, 255}}, {0, 2, {2, 255, 2, 255}}}},
        // Grey 0x88 = 136 with table 0: +2, +8, -2, -8 by index.
        {"the four indices",
         rgb,
         Block(0x88, 0x88, 0x88, 0x00, true),
         {{0, 0, {138, 138, 138, 255}},
          {0, 1, {144, 144, 144, 255}},
          {0, 2, {134, 134, 134, 255}},
          {0, 3, {128, 128, 128, 255}},
          {1, 1, {138, 138, 138, 255}}}},
        // Table 7, white | black: 255 + 183 stops at 255.
        {"steps clamp",
         rgb,
         Block(0xF0, 0xF0, 0xF0, 0xFC, true),
         {{0, 1, {255, 255, 255, 255}}, {0, 3, {72, 72, 72, 255}}, {2, 0, {47, 47, 47, 255}}}},
        // Differential: red 16 (132) on the left, 16 + 3 (156) on the right.
        {"differential",
         rgb,
         Block(0x83, 0x00, 0x00, 0x02),
         {{0, 0, {134, 2, 2, 255}}, {3, 0, {158, 2, 2, 255}}}},
        // Red 31 + 1 leaves the range: T mode with colours (13, 0, 0) and (8, 0, 0), distance 3.
        {"T mode",
         rgb,
         Block(0xF9, 0x00, 0x80, 0x02, true),
         {{0, 0, {221, 0, 0, 255}},
          {0, 1, {139, 3, 3, 255}},
          {0, 2, {136, 0, 0, 255}},
          {0, 3, {133, 0, 0, 255}}}},
        // Green 31 + 1 leaves the range: H mode with colours (0, 1, 10) and black; the first
        // is the larger, so the distance is 6.
        {"H mode",
         rgb,
         Block(0x00, 0xF9, 0x00, 0x02, true),
         {{0, 0, {6, 23, 176, 255}},
          {0, 1, {0, 11, 164, 255}},
          {0, 2, {6, 6, 6, 255}},
          {0, 3, {0, 0, 0, 255}}}},
        // Blue 31 + 1 leaves the range: planar, blue 26 (105) at the origin and black at the
        // other corners.
        {"planar",
         rgb,
         Block(0x00, 0x00, 0xF9, 0x02),
         {{0, 0, {0, 0, 105, 255}},
          {1, 0, {0, 0, 79, 255}},
          {3, 0, {0, 0, 26, 255}},
          {3, 3, {0, 0, 0, 255}}}},
        // Punch-through without the opaque bit: index 2 is transparent, the small steps 0.
        {"punch-through transparent",
         rgbA1,
         Block(0x80, 0x00, 0x00, 0x00, true),
         {{0, 0, {132, 0, 0, 255}},
          {0, 1, {140, 8, 8, 255}},
          {0, 2, {0, 0, 0, 0}},
          {0, 3, {124, 0, 0, 255}}}},
        {"punch-through opaque",
         rgbA1,
         Block(0x80, 0x00, 0x00, 0x02, true),
         {{0, 0, {134, 2, 2, 255}}, {0, 2, {130, 0, 0, 255}}}},
        // Punch-through blocks are always differential, so this is T mode again.
        {"punch-through T mode transparent",
         rgbA1,
         Block(0xF9, 0x00, 0x80, 0x00, true),
         {{0, 0, {221, 0, 0, 255}}, {0, 2, {0, 0, 0, 0}}}},
        // EAC alpha 128, multiplier 2, table 0: indices 0, 7 and 3 give -6, +28 and -30.
        {"alpha block",
         rgba,
         Concat(Bytes{128, 0x20, 0x1D, 0x80, 0, 0, 0, 0}, Block(0xF0, 0x00, 0x00, 0x00)),
         {{0, 0, {255, 2, 2, 122}},
          {0, 1, {255, 2, 2, 156}},
          {0, 2, {255, 2, 2, 98}},
          {3, 3, {2, 2, 2, 122}}}},
        {"alpha clamps",
         rgba,
         Concat(Bytes{250, 0xF0, 0x1D, 0x80, 0, 0, 0, 0}, Block(0x00, 0x00, 0x00, 0x00)),
         {{0, 0, {2, 2, 2, 205}}, {0, 1, {2, 2, 2, 255}}, {0, 2, {2, 2, 2, 25}}}},
    };
    for (const Case& c : cases) {
        Bytes out(64, 0xAB);
        c.decode(c.block.data(), out.data(), 16, 4, 4);
        for (const Expected& e : c.texels)
            EXPECT_EQ(At(out, e.x, e.y), e.rgba) << c.label << " at " << e.x << "," << e.y;
    }
}

TEST(EtcBlocksTest, EdgeBlocksWriteOnlyTheTexelsInside) {
    const Bytes block = Block(0xF0, 0x0F, 0x00, 0x00);
    const Rgba untouched{0xAB, 0xAB, 0xAB, 0xAB};
    for (const Decoder decode : {Decoder{&EtcBlocks::DecodeRgb}, Decoder{&EtcBlocks::DecodeRgbA1}}) {
        Bytes out(64, 0xAB);
        decode(block.data(), out.data(), 16, 3, 2);
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 4; ++x) {
                const bool inside = x < 3 && y < 2;
                EXPECT_EQ(At(out, x, y) == untouched, !inside) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace Quillane::Player
