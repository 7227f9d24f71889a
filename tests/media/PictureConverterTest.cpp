/*
 * Checks PictureConverter::ToRgba32 against pixel values worked out by hand: single pixels of many
 * layouts, DXT blocks and the choice of the mip level. The tests wrap raw bytes in a
 * DecodedPicture through Stored, convert it and compare the RGBA bytes, or expect none where the
 * data is too short or the layout is not converted.
 */
#include "media/PictureConverter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Leaves the mip fields at their defaults; the mip test sets them itself.
DecodedPicture Stored(PixelFormat format, int width, int height, Bytes pixels) {
    DecodedPicture picture;
    picture.width = width;
    picture.height = height;
    picture.format = format;
    picture.pixels = std::move(pixels);
    return picture;
}

TEST(PictureConverterTest, OnePixelOfEachLayout) {
    struct Case {
        std::string label;
        PixelFormat format;
        Bytes stored;
        Bytes rgba;  // empty: none
    };
    // 16-bit pixels are stored low byte first: {0x34, 0x12} is 0x1234, and each 4-bit digit is
    // doubled, so 1 becomes 0x11. Block formats need a whole block even for one pixel. In an ETC
    // block of zeros the base colour is 0 and index 0 adds the smallest step, 2; the punch-through
    // form adds 0 there instead.
    const Case cases[] = {
        {"RGBA32", PixelFormat::RGBA32, {1, 2, 3, 4}, {1, 2, 3, 4}},
        {"BGRA32", PixelFormat::BGRA32, {1, 2, 3, 4}, {3, 2, 1, 4}},
        {"ARGB32", PixelFormat::ARGB32, {1, 2, 3, 4}, {2, 3, 4, 1}},
        {"RGB24", PixelFormat::RGB24, {1, 2, 3}, {1, 2, 3, 255}},
        {"RGB565 red", PixelFormat::RGB565, {0x00, 0xF8}, {255, 0, 0, 255}},
        {"RGB565 green", PixelFormat::RGB565, {0xE0, 0x07}, {0, 255, 0, 255}},
        {"RGBA4444", PixelFormat::RGBA4444, {0x34, 0x12}, {0x11, 0x22, 0x33, 0x44}},
        {"ARGB4444", PixelFormat::ARGB4444, {0x34, 0x12}, {0x22, 0x33, 0x44, 0x11}},
        {"Alpha8", PixelFormat::Alpha8, {0x80}, {255, 255, 255, 0x80}},
        {"ETC1", PixelFormat::ETC1_RGB4, Bytes(8, 0), {2, 2, 2, 255}},
        {"ETC2 RGB", PixelFormat::ETC2_RGB, Bytes(8, 0), {2, 2, 2, 255}},
        {"ETC2 punch-through", PixelFormat::ETC2_RGBA1, Bytes(8, 0), {0, 0, 0, 255}},
        {"ETC2 RGBA",
         PixelFormat::ETC2_RGBA8,
         {200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         {2, 2, 2, 200}},
        {"ETC2 RGBA cut short", PixelFormat::ETC2_RGBA8, Bytes(8, 0), {}},
        {"PVRTC", PixelFormat::PVRTC_RGBA4, Bytes(32, 0), {}},
        {"RGB24 cut short", PixelFormat::RGB24, {1, 2}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<DecodedPicture> picture =
            PictureConverter::ToRgba32(Stored(c.format, 1, 1, c.stored));
        ASSERT_EQ(picture.has_value(), !c.rgba.empty()) << c.label;
        if (!picture) continue;
        EXPECT_EQ(picture->format, PixelFormat::RGBA32) << c.label;
        EXPECT_EQ(picture->pixels, c.rgba) << c.label;
    }
}

TEST(PictureConverterTest, DxtBlocks) {
    // Colours red (0xF800) and blue (0x001F); indices per row: 0 1 2 3.
    const Bytes colors{0x00, 0xF8, 0x1F, 0x00, 0xE4, 0xE4, 0xE4, 0xE4};
    const std::optional<DecodedPicture> four =
        PictureConverter::ToRgba32(Stored(PixelFormat::DXT1, 4, 4, colors));
    ASSERT_TRUE(four);
    // Index 2 is two thirds of the first colour, (2·255 + 0)/3 = 170 of red and 85 of blue; index
    // 3 is the reverse.
    EXPECT_EQ(Bytes(four->pixels.begin(), four->pixels.begin() + 16),
              (Bytes{255, 0, 0, 255, 0, 0, 255, 255, 170, 0, 85, 255, 85, 0, 170, 255}));
    // First colour not above the second: three colours and transparent black.
    const Bytes three{0x1F, 0x00, 0x00, 0xF8, 0xE4, 0xE4, 0xE4, 0xE4};
    const std::optional<DecodedPicture> punch =
        PictureConverter::ToRgba32(Stored(PixelFormat::DXT1, 4, 4, three));
    ASSERT_TRUE(punch);
    // Starts at texel 2: halfway between the colours, 255/2 rounded down to 127, followed by the
    // transparent texel.
    EXPECT_EQ(Bytes(punch->pixels.begin() + 8, punch->pixels.begin() + 16),
              (Bytes{127, 0, 127, 255, 0, 0, 0, 0}));
    // DXT5 alpha 255 and 0 with eight steps; texel 0 takes index 0, texel 1 index 1,
    // texel 2 index 2: 255, 0, (6·255 + 0)/7.
    Bytes dxt5{255, 0, 0b10001000, 0, 0, 0, 0, 0};
    dxt5.insert(dxt5.end(), colors.begin(), colors.end());
    // A 3×1 picture still uses a full 4×4 block, of which three texels are kept: 12 bytes.
    const std::optional<DecodedPicture> alpha =
        PictureConverter::ToRgba32(Stored(PixelFormat::DXT5, 3, 1, dxt5));
    ASSERT_TRUE(alpha);
    ASSERT_EQ(alpha->pixels.size(), 12u);
    EXPECT_EQ(alpha->pixels[3], 255);
    EXPECT_EQ(alpha->pixels[7], 0);
    // 1530/7 = 218.57, rounded down.
    EXPECT_EQ(alpha->pixels[11], 218);
}

TEST(PictureConverterTest, MipLimitChoosesTheFirstLevel) {
    // 4×4, 2×2, 1×1 of RGB24, each level filled with its index.
    Bytes levels(48, 0);
    levels.insert(levels.end(), 12, 1);
    levels.insert(levels.end(), 3, 2);
    struct Case {
        int limit;
        int side;
        std::uint8_t value;
    };
    // Limits outside the levels are clamped: 7 gives the last level, 1×1, and -1 the first. The
    // value of pixel 0 tells which level was read.
    for (const Case& c : {Case{0, 4, 0}, Case{1, 2, 1}, Case{2, 1, 2}, Case{7, 1, 2}, Case{-1, 4, 0}}) {
        DecodedPicture picture = Stored(PixelFormat::RGB24, 4, 4, levels);
        picture.mipmaps = true;
        picture.levelCount = 3;
        picture.mipLimit = c.limit;
        const std::optional<DecodedPicture> top = PictureConverter::ToRgba32(picture);
        ASSERT_TRUE(top) << c.limit;
        EXPECT_EQ(top->width, c.side) << c.limit;
        EXPECT_EQ(top->pixels.size(), std::size_t(c.side * c.side * 4)) << c.limit;
        EXPECT_EQ(top->pixels[0], c.value) << c.limit;
    }
}

}  // namespace
}  // namespace Quillane::Player
