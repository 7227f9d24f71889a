#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Quillane::Player {

// The run-length pixel data of 4- and 8-bit BMP files (RLE4, RLE8) into 8-bit RGBA
// rows, bottom row first as the files store them. Pixels the data skips (deltas, lines
// ended early) stay transparent; runs past a row's end are cut at it. Every read is
// checked against the data and every write against the picture.
class BmpRunLength {
public:
    using Palette = std::vector<std::array<std::uint8_t, 4>>;

    // out holds width × height RGBA pixels, zeroed. False when the data ends before its
    // end-of-picture mark and before the last row is reached.
    static bool Decode(std::span<const std::uint8_t> data, int bitsPerPixel, std::uint32_t width,
                       std::uint32_t height, const Palette& palette, std::span<std::uint8_t> out);
};

}  // namespace Quillane::Player
