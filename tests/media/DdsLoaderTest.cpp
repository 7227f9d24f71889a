/*
 * Builds DDS files in memory and checks what DdsLoader::Load makes of them: pixel format, skipped
 * levels, channel order, refusal of damaged input and the mip limit. A DdsLayout describes the
 * header, DdsFile joins it to a body, and Levels makes bodies whose fill byte tells which level a
 * byte came from. Load takes the file, the number of levels to skip, where -1 gives the same
 * result as 0, and the PictureLimits. A refused file comes back as an empty optional.
 */
#include "media/DdsLoader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Bits for the pixel format flags at offset 80. luminance has the same value as the mipmap count
// flag set at offset 8, but the two sit in different header fields.
constexpr std::uint32_t fourCC = 0x4, rgb = 0x40, alphaPixels = 0x1, alphaOnly = 0x2, luminance = 0x20000;

// The tests fill this by position, as in {4, 4, 0, fourCC, "DXT1"}, so reordering the fields would
// silently change what their tables mean.
struct DdsLayout {
    std::uint32_t width = 4;
    std::uint32_t height = 4;
    std::uint32_t levels = 0;  // 0: no mipmap count flag
    std::uint32_t pixelFlags = fourCC;
    std::string code = "DXT1";
    std::uint32_t bitCount = 0;
    std::uint32_t r = 0, g = 0, b = 0, a = 0;
};

// Writes v low byte first, as DDS stores its numbers: 124 becomes 7C 00 00 00. The four bytes must
// already exist, since nothing is appended.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

// The 128-byte header, then body.
Bytes DdsFile(const DdsLayout& s, const Bytes& body) {
    Bytes bytes(128, 0);
    std::memcpy(bytes.data(), "DDS ", 4);
    Put32(bytes, 4, 124);
    Put32(bytes, 8, 0x1007 | (s.levels ? 0x20000 : 0));
    Put32(bytes, 12, s.height);
    Put32(bytes, 16, s.width);
    Put32(bytes, 28, s.levels);
    Put32(bytes, 76, 32);
    Put32(bytes, 80, s.pixelFlags);
    // Copies at most four bytes, so a longer code cannot run into the bit count at offset 88.
    std::memcpy(bytes.data() + 84, s.code.data(), std::min<std::size_t>(4, s.code.size()));
    Put32(bytes, 88, s.bitCount);
    Put32(bytes, 92, s.r);
    Put32(bytes, 96, s.g);
    Put32(bytes, 100, s.b);
    Put32(bytes, 104, s.a);
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

// Level k filled with the byte k, each level of size bytes of side halved.
Bytes Levels(std::uint32_t side, int count, std::uint32_t blockBytes) {
    Bytes body;
    for (int k = 0; k<count; ++k, side = side> 1 ? side / 2 : 1) {
        // Rounds up to whole 4x4 blocks: sides 2 and 1 still take one block, so the smallest
        // levels never shrink below blockBytes.
        const std::uint32_t blocks = (side + 3) / 4;
        body.insert(body.end(), std::size_t{blocks} * blocks * blockBytes, static_cast<std::uint8_t>(k));
    }
    return body;
}

TEST(DdsLoaderTest, PixelFormatTable) {
    struct Case {
        std::string label;
        DdsLayout layout;
        std::optional<PixelFormat> format;
    };
    const Case cases[] = {
        {"DXT1", {4, 4, 0, fourCC, "DXT1"}, PixelFormat::DXT1},
        {"DXT5", {4, 4, 0, fourCC, "DXT5"}, PixelFormat::DXT5},
        {"DXT3 is not a format of ours", {4, 4, 0, fourCC, "DXT3"}, std::nullopt},
        {"DX10", {4, 4, 0, fourCC, "DX10"}, std::nullopt},
        {"32-bit BGRA",
         {4, 4, 0, rgb | alphaPixels, "", 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000},
         PixelFormat::RGBA32},
        {"32-bit RGBA",
         {4, 4, 0, rgb | alphaPixels, "", 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000},
         PixelFormat::RGBA32},
        {"32-bit BGRX", {4, 4, 0, rgb, "", 32, 0xFF0000, 0xFF00, 0xFF}, PixelFormat::RGBA32},
        {"24-bit BGR", {4, 4, 0, rgb, "", 24, 0xFF0000, 0xFF00, 0xFF}, PixelFormat::RGB24},
        {"565", {4, 4, 0, rgb, "", 16, 0xF800, 0x7E0, 0x1F}, PixelFormat::RGB565},
        {"ARGB 4444", {4, 4, 0, rgb | alphaPixels, "", 16, 0xF00, 0xF0, 0xF, 0xF000}, PixelFormat::ARGB4444},
        {"RGBA 4444", {4, 4, 0, rgb | alphaPixels, "", 16, 0xF000, 0xF0, 0xF00, 0xF}, PixelFormat::RGBA4444},
        {"4444 without alpha flag", {4, 4, 0, rgb, "", 16, 0xF00, 0xF0, 0xF, 0xF000}, std::nullopt},
        {"other masks", {4, 4, 0, rgb, "", 16, 0x7C00, 0x3E0, 0x1F}, std::nullopt},
        {"alpha only", {4, 4, 0, alphaOnly, "", 8}, PixelFormat::Alpha8},
        {"luminance", {4, 4, 0, luminance, "", 8}, PixelFormat::Alpha8},
        {"alpha and luminance", {4, 4, 0, alphaOnly | luminance, "", 8}, std::nullopt},
        {"no flags", {4, 4, 0, 0, "", 8}, std::nullopt},
    };
    for (const Case& c : cases) {
        // 64 bytes are exactly a 4x4 picture at 32 bits. The smaller formats get more data than
        // they need, so surplus bytes must not cause a refusal.
        const Bytes body(std::size_t{64}, 0x11);
        const std::optional<DecodedPicture> picture = DdsLoader::Load(DdsFile(c.layout, body), -1, {});
        // Compares optionals, so a refused file matches only the cases that expect nullopt.
        EXPECT_EQ(picture ? std::optional(picture->format) : std::nullopt, c.format) << c.label;
    }
}

TEST(DdsLoaderTest, SkippedLevelsMoveTheStartAndHalveTheSize) {
    // Nine levels run from side 256 down to 1. The first two take 64 * 64 * 8 = 32768 and 32 * 32
    // * 8 = 8192 bytes, which is what skipping 2 removes.
    const Bytes file = DdsFile({256, 256, 9, fourCC, "DXT1"}, Levels(256, 9, 8));
    struct Case {
        int skip;
        int side;
        std::uint8_t firstByte;
        std::size_t bytes;
    };
    // Skipping 20 of nine levels stops at the last one: side 1, fill byte 8 and a single 8-byte
    // block.
    const Case cases[] = {
        {-1, 256, 0, file.size() - 128},
        {0, 256, 0, file.size() - 128},
        {2, 64, 2, file.size() - 128 - 32768 - 8192},
        {20, 1, 8, 8},
    };
    for (const Case& c : cases) {
        const std::optional<DecodedPicture> picture = DdsLoader::Load(file, c.skip, {});
        ASSERT_TRUE(picture) << c.skip;
        EXPECT_EQ(picture->width, c.side) << c.skip;
        EXPECT_EQ(picture->height, c.side) << c.skip;
        EXPECT_TRUE(picture->mipmaps) << c.skip;
        EXPECT_EQ(picture->pixels.front(), c.firstByte) << c.skip;
        EXPECT_EQ(picture->pixels.size(), c.bytes) << c.skip;
    }
}

TEST(DdsLoaderTest, BlueFirstPixelsAreSwappedAndPaddingBecomesOpaque) {
    const Bytes bgra{10, 20, 30, 40};
    Bytes body;
    for (int i = 0; i < 4; ++i) body.insert(body.end(), bgra.begin(), bgra.end());
    // Gives the first pixel, or no bytes when the load fails, so that a refusal shows up as a
    // failed comparison instead of a read through an empty optional.
    const auto first = [&](const DdsLayout& layout) {
        const std::optional<DecodedPicture> picture = DdsLoader::Load(DdsFile(layout, body), -1, {});
        return picture ? Bytes(picture->pixels.begin(), picture->pixels.begin() + 4) : Bytes{};
    };
    EXPECT_EQ(first({2, 2, 0, rgb | alphaPixels, "", 32, 0xFF0000, 0xFF00, 0xFF, 0xFF000000}),
              (Bytes{30, 20, 10, 40}));
    EXPECT_EQ(first({2, 2, 0, rgb | alphaPixels, "", 32, 0xFF, 0xFF00, 0xFF0000, 0xFF000000}),
              (Bytes{10, 20, 30, 40}));
    // Without the alpha flag the fourth byte, 40 in the file, is padding and must come out as 255.
    EXPECT_EQ(first({2, 2, 0, rgb, "", 32, 0xFF0000, 0xFF00, 0xFF}), (Bytes{30, 20, 10, 255}));
}

TEST(DdsLoaderTest, DamagedFilesGiveNone) {
    // 8x8 DXT5 with two levels holds 64 + 16 bytes of blocks. It has to load first, so that the
    // refusals of its altered copies can be put down to the alteration.
    const Bytes good = DdsFile({8, 8, 2, fourCC, "DXT5"}, Levels(8, 2, 16));
    ASSERT_TRUE(DdsLoader::Load(good, -1, {}));
    Bytes wrongSize = good;
    wrongSize[4] = 100;
    PictureLimits small;
    small.maxWidth = 4;
    struct Case {
        std::string label;
        Bytes file;
        PictureLimits limits;
    };
    // The file with 40 levels carries data for all 40, so it is the count that must be refused and
    // not a short body.
    const Case cases[] = {
        {"header cut", Bytes(good.begin(), good.begin() + 100), {}},
        {"header size 100", wrongSize, {}},
        {"last level cut", Bytes(good.begin(), good.end() - 1), {}},
        {"no texel data", Bytes(good.begin(), good.begin() + 128), {}},
        {"mipmap count 0 with its flag",
         [] {
             Bytes f = DdsFile({8, 8, 1, fourCC, "DXT5"}, Levels(8, 1, 16));
             // Clears only the count. The flag at offset 8 stays set because the layout asked for
             // one level.
             f[28] = 0;
             return f;
         }(),
         {}},
        {"a side of 0", DdsFile({0, 8, 0, fourCC, "DXT5"}, Levels(8, 1, 16)), {}},
        {"wider than the limit", good, small},
        {"huge sides", DdsFile({0xFFFFFFFF, 0xFFFFFFFF, 0, fourCC, "DXT5"}, Levels(8, 1, 16)), {}},
        {"40 levels", DdsFile({8, 8, 40, fourCC, "DXT5"}, Levels(8, 40, 16)), {}},
    };
    for (const Case& c : cases) EXPECT_FALSE(DdsLoader::Load(c.file, -1, c.limits)) << c.label;
}

TEST(DdsLoaderTest, MipLimitIsDroppedWhereBlocksWouldNotFit) {
    struct Case {
        std::uint32_t side;
        std::string code;
        int limit;
        int expected;
    };
    // A limit that does not fit falls to 0, not to the next smaller one: 24 with limit 2 gives
    // side 6 and so 0, although limit 1 would give 12, a multiple of 4.
    const Case cases[] = {
        {20, "DXT1", 1, 0},  // 10 is not a multiple of 4
        {32, "DXT1", 1, 1},
        {32, "DXT1", 0, 0},
        {24, "DXT1", 2, 0},
    };
    for (const Case& c : cases) {
        PictureLimits limits;
        limits.textureMipLimit = c.limit;
        const std::optional<DecodedPicture> picture =
            DdsLoader::Load(DdsFile({c.side, c.side, 3, fourCC, c.code}, Levels(c.side, 3, 8)), -1, limits);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->mipLimit, c.expected) << c.side << " limit " << c.limit;
    }
    PictureLimits limits;
    limits.textureMipLimit = 1;
    // Three 16-bit levels of sides 20, 10 and 5. Side 10 is no obstacle here, because uncompressed
    // pixels have no blocks to fill.
    Bytes body(20 * 20 * 2 + 10 * 10 * 2 + 25 * 2, 0);
    const std::optional<DecodedPicture> uncompressed =
        DdsLoader::Load(DdsFile({20, 20, 3, rgb, "", 16, 0xF800, 0x7E0, 0x1F}, body), -1, limits);
    ASSERT_TRUE(uncompressed);
    EXPECT_EQ(uncompressed->mipLimit, 1);
}

}  // namespace
}  // namespace Quillane::Player
