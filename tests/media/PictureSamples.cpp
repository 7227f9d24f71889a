/*
 * Draws the pictures that the media tests encode and compares decoded results with them. The drawn
 * pictures hold the top row first and decoded ones the bottom row first, and SamePixels is where
 * the two orders are brought together.
 */
#include "tests/media/PictureSamples.h"

#include <cstdlib>
#include <string>

namespace Quillane::Testing {

// Pixel (2, 1) is (120, 90, 155, 95). Alpha cycles through five values from 255 down to 95, so it
// is never 0. The casts wrap in larger pictures: red reaches 270 in column 5 and is stored as 14.
RgbaPicture Gradient(int width, int height) {
    RgbaPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.rgba.push_back(static_cast<std::uint8_t>(20 + 50 * x));
            picture.rgba.push_back(static_cast<std::uint8_t>(30 + 60 * y));
            picture.rgba.push_back(static_cast<std::uint8_t>(200 - 15 * (x + y)));
            picture.rgba.push_back(static_cast<std::uint8_t>(255 - 40 * ((x + 2 * y) % 5)));
        }
    }
    return picture;
}

// With an odd side the middle line goes to the right or lower part: at a width of 7 the left part
// has 3 columns and the right part 4.
RgbaPicture Quarters(int width, int height) {
    RgbaPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool top = y < height / 2;
            const bool left = x < width / 2;
            const std::uint8_t r = top ? (left ? 255 : 0) : (left ? 0 : 255);
            const std::uint8_t g = top ? (left ? 0 : 255) : (left ? 0 : 255);
            const std::uint8_t b = top ? 0 : 255;
            picture.rgba.insert(picture.rgba.end(), {r, g, b, 255});
        }
    }
    return picture;
}

RgbaPicture RedAboveBlue(int width, int height) {
    RgbaPicture picture{width, height, {}};
    for (int y = 0; y < height; ++y) {
        const bool top = y < height / 2;
        for (int x = 0; x < width; ++x) {
            picture.rgba.insert(picture.rgba.end(), {std::uint8_t(top ? 255 : 0), 0, std::uint8_t(top ? 0 : 255), 255});
        }
    }
    return picture;
}

// Stops at the first difference and writes to why only when it returns false, so why must point to
// a string. Size, format and byte count are checked first because the pixel loop indexes both
// buffers by them.
bool SamePixels(const Player::DecodedPicture& decoded, const RgbaPicture& expected, int tolerance,
                std::string* why) {
    if (decoded.width != expected.width || decoded.height != expected.height) {
        *why = "size " + std::to_string(decoded.width) + "x" + std::to_string(decoded.height);
        return false;
    }
    if (decoded.format != Player::PixelFormat::RGBA32 ||
        decoded.pixels.size() != static_cast<std::size_t>(expected.width) * expected.height * 4) {
        *why = "format or byte count";
        return false;
    }
    for (int row = 0; row < decoded.height; ++row) {
        for (int x = 0; x < decoded.width; ++x) {
            const std::uint8_t* got = decoded.pixels.data() + (static_cast<std::size_t>(row) * decoded.width + x) * 4;
            // Flips the row: in a picture 3 high, decoded row 0 is compared with row 2 from the
            // top.
            const std::uint8_t* want = expected.At(x, expected.height - 1 - row);
            for (int c = 0; c < 4; ++c) {
                if (std::abs(got[c] - want[c]) > tolerance) {
                    *why = "row " + std::to_string(row) + " from the bottom, x " + std::to_string(x) + ", sample " +
                           std::to_string(c) + ": " + std::to_string(got[c]) + " instead of " +
                           std::to_string(want[c]);
                    return false;
                }
            }
        }
    }
    return true;
}

}  // namespace Quillane::Testing
