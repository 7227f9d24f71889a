/*
 * Checks the TGA loader against files built in memory, some that it must decode and some that it
 * must refuse. TgaFile joins header, image id and pixel data, a table pairs the files with the
 * expected format and bytes, and one loop runs them. Expected pixels have the bottom row first;
 * 24-bit pixels come out as RGB, 32-bit ones keep their BGRA order.
 */
#include "media/TgaLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes TgaFile(std::uint8_t type, std::uint16_t width, std::uint16_t height, std::uint8_t depth,
              std::uint8_t descriptor, const Bytes& body, std::uint8_t idLength = 0) {
    // The header is 18 bytes, with 16-bit sizes stored low byte first: a width of 300 becomes
    // 0x2C, 0x01. Fields not set below stay 0.
    Bytes bytes(18, 0);
    bytes[0] = idLength;
    bytes[2] = type;
    bytes[12] = static_cast<std::uint8_t>(width), bytes[13] = static_cast<std::uint8_t>(width >> 8);
    bytes[14] = static_cast<std::uint8_t>(height), bytes[15] = static_cast<std::uint8_t>(height >> 8);
    bytes[16] = depth;
    bytes[17] = descriptor;
    // The id lies between header and pixels; a loader that did not skip it would show 0x99 in the
    // picture.
    bytes.insert(bytes.end(), idLength, 0x99);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

Bytes IdPastTheEnd() {
    Bytes file = TgaFile(2, 1, 1, 24, 0, {1, 2, 3});
    // Changes the header alone: the file has 18 + 3 = 21 bytes but claims an id of 200.
    file[0] = 200;
    return file;
}

TEST(TgaLoaderTest, DecodesTable) {
    // 2×2, stored top row first: (B,G,R) = 1 2 3 | 4 5 6 / 7 8 9 | 10 11 12.
    const Bytes topFirst{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    struct Case {
        std::string label;
        Bytes file;
        // No value means that the loader must refuse the file.
        std::optional<PixelFormat> format;
        Bytes pixels;
    };
    // In the type 10 files a packet byte with its top bit set is a run, and its low 7 bits hold
    // the count less one: 0x83 repeats one pixel 4 times, while 0x02 comes before 3 separate
    // pixels. So 0x82 makes 3 pixels where the picture has room for 2.
    const Case cases[] = {
        {"raw 24-bit, top origin",
         TgaFile(2, 2, 2, 24, 0x20, topFirst),
         PixelFormat::RGB24,
         {9, 8, 7, 12, 11, 10, 3, 2, 1, 6, 5, 4}},
        {"raw 24-bit, bottom origin",
         TgaFile(2, 2, 2, 24, 0, topFirst),
         PixelFormat::RGB24,
         {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
        {"image id of 5 bytes",
         TgaFile(2, 2, 1, 24, 0, {1, 2, 3, 4, 5, 6}, 5),
         PixelFormat::RGB24,
         {3, 2, 1, 6, 5, 4}},
        {"raw 32-bit stays BGRA", TgaFile(2, 1, 1, 32, 0, {1, 2, 3, 4}), PixelFormat::BGRA32, {1, 2, 3, 4}},
        {"run of four",
         TgaFile(10, 4, 1, 32, 0, {0x83, 1, 2, 3, 4}),
         PixelFormat::BGRA32,
         {1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4, 1, 2, 3, 4}},
        {"three raw pixels after a run",
         TgaFile(10, 4, 1, 24, 0, {0x80, 1, 2, 3, 0x02, 4, 5, 6, 7, 8, 9, 10, 11, 12}),
         PixelFormat::RGB24,
         {3, 2, 1, 6, 5, 4, 9, 8, 7, 12, 11, 10}},
        {"8-bit", TgaFile(3, 2, 1, 8, 0, {1, 2}), std::nullopt, {}},
        {"run past the picture", TgaFile(10, 2, 1, 24, 0, {0x82, 1, 2, 3}), std::nullopt, {}},
        {"packets that end early", TgaFile(10, 4, 1, 24, 0, {0x81, 1, 2, 3, 0x01, 4}), std::nullopt, {}},
        {"raw data cut short", TgaFile(2, 2, 2, 24, 0, Bytes(11, 1)), std::nullopt, {}},
        {"a side of 0", TgaFile(2, 0, 2, 24, 0, Bytes(12, 1)), std::nullopt, {}},
        {"image id past the end", IdPastTheEnd(), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        const std::optional<DecodedPicture> picture = TgaLoader::Load(c.file, {});
        ASSERT_EQ(picture.has_value(), c.format.has_value()) << c.label;
        if (!picture) continue;
        EXPECT_EQ(picture->format, *c.format) << c.label;
        EXPECT_EQ(picture->pixels, c.pixels) << c.label;
    }
}

}  // namespace
}  // namespace Quillane::Player
