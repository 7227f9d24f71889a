#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "media/HeicLoader.h"
#include "media/WebPLoader.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Append32Le(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

Bytes Riff(const std::vector<std::pair<std::string, Bytes>>& chunks) {
    Bytes b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'E', 'B', 'P'};
    for (const auto& [type, content] : chunks) {
        b.insert(b.end(), type.begin(), type.end());
        Append32Le(b, static_cast<std::uint32_t>(content.size()));
        b.insert(b.end(), content.begin(), content.end());
        if (content.size() & 1) b.push_back(0);
    }
    return b;
}

// A lossless header of (width − 1, height − 1), then a few bytes.
Bytes Vp8l(std::uint32_t w1, std::uint32_t h1) {
    const std::uint32_t bits = w1 | h1 << 14;
    return {0x2F,
            static_cast<std::uint8_t>(bits),
            static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16),
            static_cast<std::uint8_t>(bits >> 24),
            0,
            0,
            0};
}

Bytes Vp8(std::uint16_t w, std::uint16_t h) {
    return {0x30,
            0x01,
            0x00,
            0x9D,
            0x01,
            0x2A,
            static_cast<std::uint8_t>(w),
            static_cast<std::uint8_t>(w >> 8),
            static_cast<std::uint8_t>(h),
            static_cast<std::uint8_t>(h >> 8),
            0,
            0};
}

Bytes Cut(Bytes b, std::size_t size) {
    b.resize(size);
    return b;
}

TEST(WebPLoaderTest, SizeFromTheChunks) {
    Bytes hugeChunk = Riff({{"VP8X", Bytes(10, 0)}, {"VP8L", Vp8l(99, 49)}});
    hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF;
    struct Case {
        std::string label;
        Bytes file;
        int width, height;
    };
    const Case cases[] = {
        {"lossless 100x50", Riff({{"VP8L", Vp8l(99, 49)}}), 100, 50},
        {"lossy 320x200, scale bits dropped", Riff({{"VP8 ", Vp8(320 | 0x4000, 200)}}), 320, 200},
        {"after VP8X and ALPH", Riff({{"VP8X", Bytes(10, 0)}, {"ALPH", Bytes(3, 1)}, {"VP8L", Vp8l(7, 3)}}),
         8, 4},
        {"only VP8X", Riff({{"VP8X", Bytes(10, 0)}}), 0, 0},
        {"a chunk size past the end", hugeChunk, 0, 0},
        {"lossy of width 0", Riff({{"VP8 ", Vp8(0, 200)}}), 0, 200},
        {"20 bytes", Cut(Riff({{"VP8L", Vp8l(1, 1)}}), 20), 0, 0},
    };
    for (const Case& c : cases) {
        int width = -1, height = -1;
        EXPECT_EQ(WebPLoader::GetSize(c.file, width, height), c.width > 0 && c.height > 0) << c.label;
        EXPECT_EQ(width, c.width) << c.label;
        EXPECT_EQ(height, c.height) << c.label;
    }
}

TEST(WebPLoaderTest, HeadersWithoutAPictureGiveNone) {
    EXPECT_FALSE(WebPLoader::Load(Riff({{"VP8X", Bytes(10, 0)}}), {}));
    EXPECT_FALSE(WebPLoader::Load(Riff({{"VP8L", Vp8l(99, 49)}}), {}));
    EXPECT_FALSE(WebPLoader::Load({}, {}));
}

Bytes Box(const std::string& type, const Bytes& content) {
    const auto size = static_cast<std::uint32_t>(content.size() + 8);
    Bytes b{static_cast<std::uint8_t>(size >> 24), static_cast<std::uint8_t>(size >> 16),
            static_cast<std::uint8_t>(size >> 8), static_cast<std::uint8_t>(size)};
    b.insert(b.end(), type.begin(), type.end());
    b.insert(b.end(), content.begin(), content.end());
    return b;
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

Bytes Be32(std::uint32_t v) {
    return {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
            static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
}

Bytes HeicFile(std::uint32_t width, std::uint32_t height) {
    const Bytes ispe = Box("ispe", Concat({Bytes(4, 0), Be32(width), Be32(height)}));
    const Bytes iprp = Box("iprp", Box("ipco", Concat({Box("colr", Bytes(6, 1)), ispe})));
    const Bytes meta = Box("meta", Concat({Bytes(4, 0), Box("hdlr", Bytes(12, 0)), iprp}));
    return Concat({Box("ftyp", Concat({{'h', 'e', 'i', 'c'}, Bytes(4, 0), {'m', 'i', 'f', '1'}})), meta});
}

TEST(HeicLoaderTest, SizeFromTheImageSpatialExtents) {
    Bytes zeroBox = HeicFile(4032, 3024);
    zeroBox[20] = zeroBox[21] = zeroBox[22] = zeroBox[23] = 0;  // the meta box's size
    Bytes shortBox = HeicFile(4032, 3024);
    shortBox[23] = 4;
    Bytes longBox = HeicFile(4032, 3024);
    longBox[22] = 0x7F;
    struct Case {
        std::string label;
        Bytes file;
        int width, height;
    };
    const Case cases[] = {
        {"4032x3024", HeicFile(4032, 3024), 4032, 3024},
        {"a box of size 0", zeroBox, 0, 0},
        {"a box of size 4", shortBox, 0, 0},
        {"a box past the end", longBox, 0, 0},
        {"no ispe", Concat({Box("ftyp", {'h', 'e', 'i', 'c', 0, 0, 0, 0}), Box("meta", Bytes(4, 0))}), 0, 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(HeicLoader::IsHeic(c.file)) << c.label;
        int width = -1, height = -1;
        EXPECT_EQ(HeicLoader::GetSize(c.file, width, height), c.width > 0) << c.label;
        EXPECT_EQ(width, c.width) << c.label;
        EXPECT_EQ(height, c.height) << c.label;
    }
}

TEST(HeicLoaderTest, LoadSaysOnceThatThereIsNoDecoder) {
    Testing::LogCapture log;
    EXPECT_FALSE(HeicLoader::Load(HeicFile(4032, 3024), {}));
    EXPECT_EQ(log.Texts(Host::LogLevel::Error),
              std::vector<std::string>{"HEIC is not supported on this platform"});
    Testing::LogCapture quiet;
    EXPECT_FALSE(HeicLoader::Load(HeicFile(0, 0), {}));
    EXPECT_TRUE(quiet.Entries().empty());
}

}  // namespace
}  // namespace Quillane::Player
