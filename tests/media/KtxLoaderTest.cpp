/*
 * Builds small KTX files in memory and checks what KtxLoader::Load makes of them. KtxFile turns a
 * KtxSpec and a list of level payloads into bytes; a test varies the spec, the payload or the
 * finished bytes and hands the result to Load. Accepted files are checked for format and pixel
 * bytes, refused ones must give an empty optional.
 */
#include "media/KtxLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The tests fill this by position, so the order of the fields matters: {6408, 2, 2, 1, 6} sets
// faces to 6 and leaves the rest at values Load accepts.
struct KtxSpec {
    std::uint32_t internalFormat = 6408;
    std::int32_t width = 2;
    std::int32_t height = 2;
    std::uint32_t levels = 1;
    std::uint32_t faces = 1;
    std::uint32_t arrayElements = 0;
    std::uint32_t order = 0x04030201;
    std::uint32_t keyValueBytes = 0;
};

// Lowest byte first on any host: 0x04030201 is written as 01 02 03 04.
void Append32(Bytes& bytes, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// The header, key/value bytes of 0xEE, then each level: its size and its bytes, padded to 4.
Bytes KtxFile(const KtxSpec& s, const std::vector<Bytes>& levels) {
    const char identifier[] =
        "\xAB"
        "KTX 11\xBB\r\n\x1A\n";
    Bytes bytes(identifier, identifier + 12);
    // Thirteen 32-bit fields after the 12 identifier bytes make a 64-byte header, with
    // keyValueBytes last at offset 60.
    for (std::uint32_t v :
         {s.order, 0u, 1u, 0u, s.internalFormat, 0u, static_cast<std::uint32_t>(s.width),
          static_cast<std::uint32_t>(s.height), 0u, s.arrayElements, s.faces, s.levels, s.keyValueBytes})
        Append32(bytes, v);
    bytes.insert(bytes.end(), s.keyValueBytes, 0xEE);
    for (const Bytes& level : levels) {
        Append32(bytes, static_cast<std::uint32_t>(level.size()));
        bytes.insert(bytes.end(), level.begin(), level.end());
        // The outer % 4 keeps a full level from getting 4 extra bytes: a size of 18 adds 2, a size
        // of 16 adds none.
        bytes.insert(bytes.end(), (4 - level.size() % 4) % 4, 0xAA);
    }
    return bytes;
}

Bytes Filled(std::size_t n, std::uint8_t value) {
    return Bytes(n, value);
}

TEST(KtxLoaderTest, InternalFormatTable) {
    struct Case {
        std::uint32_t gl;
        std::optional<PixelFormat> format;
        std::size_t levelBytes;  // of a 4×4 level
    };
    // RGB rows of 4 pixels take 12 bytes and need no padding, so the sizes in and out agree. PVRTC
    // has a smallest stored size, hence 32 bytes even at 4×4.
    const Case cases[] = {
        {6407, PixelFormat::RGB24, 48},
        {6408, PixelFormat::RGBA32, 64},
        {36194, PixelFormat::RGB565, 32},
        {32854, PixelFormat::RGBA4444, 32},
        {33777, PixelFormat::DXT1, 8},
        {33779, PixelFormat::DXT5, 16},
        {36196, PixelFormat::ETC1_RGB4, 8},
        {37492, PixelFormat::ETC2_RGB, 8},
        {37494, PixelFormat::ETC2_RGBA1, 8},
        {37496, PixelFormat::ETC2_RGBA8, 16},
        {35840, PixelFormat::PVRTC_RGB4, 32},
        {35841, PixelFormat::PVRTC_RGB2, 32},
        {35842, PixelFormat::PVRTC_RGBA4, 32},
        {35843, PixelFormat::PVRTC_RGBA2, 32},
        {33778, std::nullopt, 16},
        {0, std::nullopt, 16},
    };
    for (const Case& c : cases) {
        const std::optional<DecodedPicture> picture =
            KtxLoader::Load(KtxFile({c.gl, 4, 4}, {Filled(c.levelBytes, 7)}), {});
        ASSERT_EQ(picture.has_value(), c.format.has_value()) << c.gl;
        if (!picture) continue;
        EXPECT_EQ(picture->format, *c.format) << c.gl;
        EXPECT_EQ(picture->pixels.size(), c.levelBytes) << c.gl;
    }
}

TEST(KtxLoaderTest, RgbRowsLoseTheirPaddingOnEveryLevel) {
    // 3×2: rows of 9 bytes stored in 12; then 1×1: 3 bytes stored in 4.
    Bytes level0;
    for (std::uint8_t row = 0; row < 2; ++row) {
        for (std::uint8_t i = 0; i < 9; ++i) level0.push_back(static_cast<std::uint8_t>(row * 16 + i));
        // Pixel bytes stay below 0x20, so padding left in the output would stand out.
        level0.insert(level0.end(), 3, 0xFF);
    }
    const Bytes level1{0x40, 0x41, 0x42, 0xFF};
    // The eight key/value bytes shift the first level, so Load has to step over them to find its
    // size.
    const std::optional<DecodedPicture> picture =
        KtxLoader::Load(KtxFile({6407, 3, 2, 2, 1, 0, 0x04030201, 8}, {level0, level1}), {});
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->mipmaps);
    EXPECT_EQ(picture->levelCount, 2);
    Bytes expected;
    for (std::uint8_t row = 0; row < 2; ++row)
        for (std::uint8_t i = 0; i < 9; ++i) expected.push_back(static_cast<std::uint8_t>(row * 16 + i));
    expected.insert(expected.end(), {0x40, 0x41, 0x42});
    EXPECT_EQ(picture->pixels, expected);
}

Bytes HugeKeyValueBytes(Bytes file) {
    // Overwrites the keyValueBytes field alone; KtxFile would have to append that many bytes for
    // real.
    std::fill(file.begin() + 60, file.begin() + 64, 0xFF);
    return file;
}

TEST(KtxLoaderTest, FilesWeDoNotReadGiveNone) {
    const Bytes level = Filled(16, 1);
    const Bytes good = KtxFile({6408, 2, 2}, {level});
    // Shows that the base file loads, so a refusal below comes from the one thing changed.
    ASSERT_TRUE(KtxLoader::Load(good, {}));
    struct Case {
        std::string label;
        Bytes file;
    };
    const Case cases[] = {
        {"big-endian order", KtxFile({6408, 2, 2, 1, 1, 0, 0x01020304}, {level})},
        {"cube map", KtxFile({6408, 2, 2, 1, 6}, {level})},
        {"array", KtxFile({6408, 2, 2, 1, 1, 3}, {level})},
        {"negative width", KtxFile({6408, -2, 2}, {level})},
        {"level size that does not match", KtxFile({6408, 2, 2}, {Filled(12, 1)})},
        {"second level missing", KtxFile({6408, 2, 2, 2}, {level})},
        {"cut in the level", Bytes(good.begin(), good.end() - 1)},
        {"cut in the header", Bytes(good.begin(), good.begin() + 40)},
        {"key/value bytes past the end", HugeKeyValueBytes(good)},
        {"huge sides", KtxFile({6408, 0x7FFFFFFF, 0x7FFFFFFF}, {level})},
    };
    for (const Case& c : cases) EXPECT_FALSE(KtxLoader::Load(c.file, {})) << c.label;
}

}  // namespace
}  // namespace Quillane::Player
