#include "media/EtcBlocks.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace Quillane::Player {
namespace {

// Texels of a block in the format's order: index x × 4 + y, columns first.
using Texel = std::array<std::uint8_t, 4>;
using Texels = std::array<Texel, 16>;
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The intensity modifiers of the colour blocks: the small and the large step of each table.
constexpr int kModifiers[8][2] = {{2, 8},   {5, 17},  {9, 29},   {13, 42},
                                  {18, 60}, {24, 80}, {33, 106}, {47, 183}};
// The distances of the T and H modes.
constexpr int kDistances[8] = {3, 6, 11, 16, 23, 32, 41, 64};
// The modifiers of the EAC alpha block, by table and 3-bit index.
constexpr int kAlphaModifiers[16][8] = {
    {-3, -6, -9, -15, 2, 5, 8, 14}, {-3, -7, -10, -13, 2, 6, 9, 12}, {-2, -5, -8, -13, 1, 4, 7, 12},
    {-2, -4, -6, -13, 1, 3, 5, 12}, {-3, -6, -8, -12, 2, 5, 7, 11},  {-3, -7, -9, -11, 2, 6, 8, 10},
    {-4, -7, -8, -11, 3, 6, 7, 10}, {-3, -5, -8, -11, 2, 4, 7, 10},  {-2, -6, -8, -10, 1, 5, 7, 9},
    {-2, -5, -8, -10, 1, 4, 7, 9},  {-2, -4, -8, -10, 1, 3, 7, 9},   {-2, -5, -7, -10, 1, 4, 6, 9},
    {-3, -4, -7, -10, 2, 3, 6, 9},  {-1, -2, -3, -10, 0, 1, 2, 9},   {-4, -6, -8, -9, 3, 5, 7, 8},
    {-3, -5, -7, -9, 2, 4, 6, 8}};

std::uint8_t Clamp(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}
int Extend4(int v) {
    return v << 4 | v;
}
int Extend5(int v) {
    return v << 3 | v >> 2;
}
int Extend6(int v) {
    return v << 2 | v >> 4;
}
int Extend7(int v) {
    return v << 1 | v >> 6;
}
int Signed3(int v) {
    return v >= 4 ? v - 8 : v;
}
Texel Opaque(Rgb c, int step) {
    return {Clamp(c.r + step), Clamp(c.g + step), Clamp(c.b + step), 255};
}

// The 2-bit index of texel i: its high bit in the upper half of the index word.
int IndexOf(std::uint32_t word, int i) {
    return static_cast<int>((word >> (i + 16)) & 1) << 1 | static_cast<int>((word >> i) & 1);
}

// T and H modes: four paint colours chosen by each texel's index. Without the opaque bit,
// index 2 is transparent black.
void Paint(const std::array<Texel, 4>& paint, std::uint32_t word, bool opaque, Texels& out) {
    for (int i = 0; i < 16; ++i) {
        const int index = IndexOf(word, i);
        out[static_cast<std::size_t>(i)] = !opaque && index == 2 ? Texel{0, 0, 0, 0} : paint[index];
    }
}

void TMode(const std::uint8_t* b, std::uint32_t word, bool opaque, Texels& out) {
    const Rgb c1{Extend4((b[0] >> 3 & 3) << 2 | (b[0] & 3)), Extend4(b[1] >> 4), Extend4(b[1] & 15)};
    const Rgb c2{Extend4(b[2] >> 4), Extend4(b[2] & 15), Extend4(b[3] >> 4)};
    const int d = kDistances[(b[3] >> 2 & 3) << 1 | (b[3] & 1)];
    Paint({Opaque(c1, 0), Opaque(c2, d), Opaque(c2, 0), Opaque(c2, -d)}, word, opaque, out);
}

void HMode(const std::uint8_t* b, std::uint32_t word, bool opaque, Texels& out) {
    const int r1 = b[0] >> 3 & 15;
    const int g1 = (b[0] & 7) << 1 | (b[1] >> 4 & 1);
    const int b1 = (b[1] & 8) | (b[1] & 3) << 1 | b[2] >> 7;
    const int r2 = b[2] >> 3 & 15;
    const int g2 = (b[2] & 7) << 1 | b[3] >> 7;
    const int b2 = b[3] >> 3 & 15;
    // The distance's lowest bit is which of the two colours is the larger.
    const int larger = (r1 << 8 | g1 << 4 | b1) >= (r2 << 8 | g2 << 4 | b2) ? 1 : 0;
    const int d = kDistances[(b[3] & 4) | (b[3] & 1) << 1 | larger];
    const Rgb c1{Extend4(r1), Extend4(g1), Extend4(b1)};
    const Rgb c2{Extend4(r2), Extend4(g2), Extend4(b2)};
    Paint({Opaque(c1, d), Opaque(c1, -d), Opaque(c2, d), Opaque(c2, -d)}, word, opaque, out);
}

// Planar mode: three colours (origin, horizontal, vertical) interpolated; always opaque.
void Planar(const std::uint8_t* b, Texels& out) {
    const Rgb o{Extend6(b[0] >> 1 & 63), Extend7((b[0] & 1) << 6 | (b[1] >> 1 & 63)),
                Extend6((b[1] & 1) << 5 | (b[2] >> 3 & 3) << 3 | (b[2] & 3) << 1 | b[3] >> 7)};
    const Rgb h{Extend6((b[3] >> 2 & 31) << 1 | (b[3] & 1)), Extend7(b[4] >> 1),
                Extend6((b[4] & 1) << 5 | b[5] >> 3)};
    const Rgb v{Extend6((b[5] & 7) << 3 | b[6] >> 5), Extend7((b[6] & 31) << 2 | b[7] >> 6),
                Extend6(b[7] & 63)};
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y) {
            const auto at = [&](int c0, int ch, int cv) {
                return Clamp((x * (ch - c0) + y * (cv - c0) + 4 * c0 + 2) >> 2);
            };
            out[static_cast<std::size_t>(x * 4 + y)] = {at(o.r, h.r, v.r), at(o.g, h.g, v.g),
                                                        at(o.b, h.b, v.b), 255};
        }
    }
}

// A colour block. With punch-through alpha the differential bit is the opaque bit and
// every block is differential; without it, index 2 is transparent and the small
// modifiers are 0.
void ColourBlock(const std::uint8_t* b, bool punchThrough, Texels& out) {
    const std::uint32_t word = static_cast<std::uint32_t>(b[4]) << 24 | b[5] << 16 | b[6] << 8 | b[7];
    const bool flag = (b[3] & 2) != 0;
    const bool differential = punchThrough || flag;
    const bool opaque = !punchThrough || flag;
    Rgb base[2];
    if (differential) {
        const int r = b[0] >> 3, g = b[1] >> 3, bl = b[2] >> 3;
        const int r2 = r + Signed3(b[0] & 7), g2 = g + Signed3(b[1] & 7), b2 = bl + Signed3(b[2] & 7);
        // A second colour outside 0..31 selects one of the other modes.
        if (r2 < 0 || r2 > 31) return TMode(b, word, opaque, out);
        if (g2 < 0 || g2 > 31) return HMode(b, word, opaque, out);
        if (b2 < 0 || b2 > 31) return Planar(b, out);
        base[0] = {Extend5(r), Extend5(g), Extend5(bl)};
        base[1] = {Extend5(r2), Extend5(g2), Extend5(b2)};
    } else {
        base[0] = {Extend4(b[0] >> 4), Extend4(b[1] >> 4), Extend4(b[2] >> 4)};
        base[1] = {Extend4(b[0] & 15), Extend4(b[1] & 15), Extend4(b[2] & 15)};
    }
    const int tables[2] = {b[3] >> 5, b[3] >> 2 & 7};
    const bool flip = (b[3] & 1) != 0;
    for (int i = 0; i < 16; ++i) {
        const int x = i / 4, y = i % 4;
        // Two halves side by side (2×4), or one above the other when flipped (4×2).
        const int half = flip ? (y >= 2 ? 1 : 0) : (x >= 2 ? 1 : 0);
        const int index = IndexOf(word, i);
        Texel& texel = out[static_cast<std::size_t>(i)];
        if (!opaque && index == 2) {
            texel = {0, 0, 0, 0};
            continue;
        }
        const int small = opaque ? kModifiers[tables[half]][0] : 0;
        const int large = kModifiers[tables[half]][1];
        const int steps[4] = {small, large, -small, -large};
        texel = Opaque(base[half], steps[index]);
    }
}

void AlphaBlock(const std::uint8_t* b, Texels& out) {
    const int base = b[0];
    const int multiplier = b[1] >> 4;
    const int* modifiers = kAlphaModifiers[b[1] & 15];
    std::uint64_t bits = 0;
    for (int k = 2; k < 8; ++k) bits = bits << 8 | b[k];
    for (int i = 0; i < 16; ++i)
        out[static_cast<std::size_t>(i)][3] =
            Clamp(base + modifiers[(bits >> (45 - 3 * i)) & 7] * multiplier);
}

void Write(const Texels& texels, std::uint8_t* out, std::size_t stride, int columns, int rows) {
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            std::memcpy(out + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4,
                        texels[static_cast<std::size_t>(x * 4 + y)].data(), 4);
}

}  // namespace

void EtcBlocks::DecodeRgb(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                          int rows) {
    Texels texels;
    ColourBlock(block, false, texels);
    Write(texels, out, stride, columns, rows);
}

void EtcBlocks::DecodeRgbA1(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                            int rows) {
    Texels texels;
    ColourBlock(block, true, texels);
    Write(texels, out, stride, columns, rows);
}

void EtcBlocks::DecodeRgba(const std::uint8_t* block, std::uint8_t* out, std::size_t stride, int columns,
                           int rows) {
    Texels texels;
    ColourBlock(block + 8, false, texels);
    AlphaBlock(block, texels);
    Write(texels, out, stride, columns, rows);
}

}  // namespace Quillane::Player
