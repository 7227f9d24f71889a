#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "media/DecodedPicture.h"

namespace Quillane::Testing {

// Pixels of the test pictures, given top row first as files store them.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    const std::uint8_t* At(int x, int yFromTop) const {
        return rgba.data() + (static_cast<std::size_t>(yFromTop) * width + x) * 4;
    }
};

// Every pixel different: red by column, green by row, blue and alpha mixed.
RgbaPicture Gradient(int width, int height);
// Flat quarters (red, green above; blue, white below), which lossy files keep.
RgbaPicture Quarters(int width, int height);
// The top half red, the bottom half blue.
RgbaPicture RedAboveBlue(int width, int height);

// Whether decoded (rows bottom first) holds expected (rows top first) within tolerance
// per sample; the first difference is written to why.
bool SamePixels(const Player::DecodedPicture& decoded, const RgbaPicture& expected, int tolerance,
                std::string* why);

}  // namespace Quillane::Testing
