/*
 * Tests the BMP reader on many forms of the format, from two sides. The first test has ImageMagick
 * draw small pictures, saves them as PNG and as BMP, and compares what the two decoders return.
 * The others build files byte by byte, to reach run-length codes, broken data and header mixes
 * that need exact control. Those files come from one helper that writes the headers and palette,
 * and a test may change a header byte afterwards.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "media/BmpReader.h"
#include "media/PngDecoder.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened gives an empty vector rather than an error, so callers have to check
// the size.
Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Reads four bytes, lowest first: 40, 0, 0, 0 gives 40. The caller must make sure that at + 3 is
// inside the data. The last byte is made unsigned before the shift, because 128 or more moved up
// by 24 bits doesn't fit a signed int.
std::uint32_t Le32(const Bytes& bytes, std::size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Sources and BMP forms written by ImageMagick; the reader must give the source's
// pixels, within what the form's channel widths keep (ImageMagick narrows a channel by
// cutting its low bits).
TEST(BmpFormsTest, ImageMagickFormsGiveTheSourcePixels) {
    Testing::TempDir temp;
    const fs::path dir = temp.Path();
    auto run = [&](const std::string& arguments) {
        // The shell changes into the temporary directory first, so the commands can use bare file
        // names.
        ASSERT_EQ(std::system(("cd '" + dir.string() + "' && convert " + arguments).c_str()), 0) << arguments;
    };
    // The number of colours steers the palette size: two colours fit 1 bit and four fit 4 bits,
    // while the gradient over 40 rows needs 8. A width of 7 doesn't fill whole bytes at 1 or 4
    // bits, so the row padding is tested too.
    run("-size 7x5 xc:black -fill white -draw 'rectangle 0,0 3,2' two.png");
    run("-size 7x5 xc:red -fill blue -draw 'rectangle 0,0 3,2' -fill '#00ff00' -draw 'point 6,4' "
        "-fill white -draw 'point 5,0' four.png");
    run("-size 5x40 gradient:red-blue many.png");
    run("-size 6x4 xc:'#ff000080' -fill '#00ff00ff' -draw 'point 1,1' -fill '#0000ff00' -draw 'point 4,2' "
        "alpha.png");
    struct Case {
        const char* source;
        const char* form;  // ImageMagick's arguments for the BMP
        std::uint16_t bits;
        std::uint32_t compression;
        // Largest difference allowed per byte. Palettes keep colours exactly, hence 0. A 5-bit
        // channel loses its low three bits, so 7 may come back as 0; a 4-bit one loses four, so 15
        // may come back as 0. The 9 and 17 leave room for that.
        int tolerance;
    };
    const Case cases[] = {
        {"two.png", "-type Palette -compress None BMP3:", 1, 0, 0},
        {"four.png", "-type Palette -compress None BMP3:", 4, 0, 0},
        {"many.png", "-type Palette -compress None BMP3:", 8, 0, 0},
        {"many.png", "-type Palette -compress RLE BMP3:", 8, 1, 0},
        {"four.png", "-type Palette -compress RLE BMP3:", 8, 1, 0},
        {"many.png", "-type TrueColor -define bmp:subtype=RGB565 BMP:", 16, 3, 9},
        {"many.png", "-type TrueColor -define bmp:subtype=RGB555 BMP:", 16, 3, 9},
        {"alpha.png", "-type TrueColorAlpha -define bmp:subtype=ARGB4444 BMP:", 16, 3, 17},
    };
    int index = 0;
    for (const Case& c : cases) {
        const std::string label = std::string(c.source) + " as " + c.form;
        SCOPED_TRACE(label);
        const std::string name = "form" + std::to_string(index++) + ".bmp";
        // The form ends in a format prefix such as "BMP3:", and the file name has to follow it
        // without a space.
        run(std::string(c.source) + " " + c.form + name);
        const Bytes bmp = ReadAll(dir / name);
        // 54 bytes are the file header of 14 and the info header of 40. The checks below read
        // inside that range.
        ASSERT_GE(bmp.size(), 54u);
        // The fixture is the form meant: bits per pixel and compression of its header.
        ASSERT_EQ(bmp[28] | bmp[29] << 8, c.bits);
        ASSERT_EQ(Le32(bmp, 30), c.compression);

        const std::optional<DecodedPicture> expected = PngDecoder::Decode(ReadAll(dir / c.source), {});
        const std::optional<DecodedPicture> got = BmpReader::Read(bmp, {});
        ASSERT_TRUE(expected);
        ASSERT_TRUE(got);
        ASSERT_EQ(got->width, expected->width);
        ASSERT_EQ(got->height, expected->height);
        // Equal sizes are settled first, as the loop uses one index for both pictures.
        ASSERT_EQ(got->pixels.size(), expected->pixels.size());
        for (std::size_t i = 0; i < got->pixels.size(); ++i) {
            ASSERT_NEAR(got->pixels[i], expected->pixels[i], c.tolerance) << "byte " << i;
        }
    }
}

// A 4- or 8-bit file of the info header, a palette and the run-length data as given.
Bytes RunLengthBmp(std::uint16_t bits, std::int32_t width, std::int32_t height,
                   const std::vector<std::array<std::uint8_t, 3>>& rgbPalette, const Bytes& data) {
    Bytes bytes(54, 0);
    // Writes a header field lowest byte first, in as many bytes as the field has: 70 in four bytes
    // becomes 70, 0, 0, 0.
    auto put = [&bytes](std::size_t at, std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    // The pixel data starts after headers and palette: with four colours of 4 bytes each, at 54 +
    // 16 = 70.
    put(10, static_cast<std::uint32_t>(54 + 4 * rgbPalette.size()), 4);
    put(14, 40, 4);
    put(18, static_cast<std::uint32_t>(width), 4);
    // A negative height goes in as its two's complement bits, which is how a BMP says that its
    // rows are stored top down.
    put(22, static_cast<std::uint32_t>(height), 4);
    put(26, 1, 2);
    put(28, bits, 2);
    // 1 is the 8-bit run-length form and 2 the 4-bit one. Anything but 8 bits gets a 2, so a test
    // that wants another value has to overwrite byte 30.
    put(30, bits == 8 ? 1 : 2, 4);
    put(46, static_cast<std::uint32_t>(rgbPalette.size()), 4);
    // The file stores a colour as blue, green, red and an unused byte, the reverse of the order
    // callers give.
    for (const auto& colour : rgbPalette) bytes.insert(bytes.end(), {colour[2], colour[1], colour[0], 0});
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

TEST(BmpFormsTest, RunLengthData) {
    const std::vector<std::array<std::uint8_t, 3>> palette = {
        {0, 0, 0}, {255, 0, 0}, {0, 0, 255}, {0, 255, 0}};
    constexpr std::uint8_t R[] = {255, 0, 0, 255};
    constexpr std::uint8_t B[] = {0, 0, 255, 255};
    constexpr std::uint8_t G[] = {0, 255, 0, 255};
    constexpr std::uint8_t K[] = {0, 0, 0, 255};
    // Differs from K in alpha alone: a pixel the data skips stays transparent, while black that
    // was written is opaque.
    constexpr std::uint8_t none[] = {0, 0, 0, 0};  // skipped
    auto pixels = [](std::initializer_list<const std::uint8_t*> list) {
        Bytes out;
        for (const std::uint8_t* p : list) out.insert(out.end(), p, p + 4);
        return out;
    };
    struct Case {
        const char* label;
        Bytes file;
        // No value means that the reader must refuse the file.
        std::optional<Bytes> rgba;  // bottom row first
    };
    // The first row in steps: 4, 0x12 repeats the nibbles 1 and 2 as red, blue, red, blue; 0, 0
    // ends the line; 0, 3 announces three nibbles, read from 0x31, 0x20 as 3, 1, 2; 0, 1 ends the
    // picture with one pixel unset. In the delta row, green at x 0 moves the position to 1, and
    // the delta of 1, 1 then puts blue at x 2 of the second row.
    const Case cases[] = {
        {"RLE4: alternating run, line end, absolute nibbles",
         RunLengthBmp(4, 4, 2, palette, {4, 0x12, 0, 0, 0, 3, 0x31, 0x20, 0, 1}),
         pixels({R, B, R, B, G, R, B, none})},
        {"RLE8: run, absolute run, end", RunLengthBmp(8, 3, 2, palette, {3, 1, 0, 0, 0, 3, 2, 3, 0, 0, 0, 1}),
         pixels({R, R, R, B, G, K})},
        {"RLE8: a delta skips pixels", RunLengthBmp(8, 3, 2, palette, {1, 3, 0, 2, 1, 1, 1, 2, 0, 1}),
         pixels({G, none, none, none, none, B})},
        {"RLE8: a run past the row is cut, an index past the palette is black",
         RunLengthBmp(8, 2, 1, palette, {5, 9, 0, 1}), pixels({K, K})},
        {"RLE8: a delta past the top ends the picture",
         RunLengthBmp(8, 2, 2, palette, {2, 1, 0, 2, 0, 200, 7, 7}), pixels({R, R, none, none})},
        {"RLE8: the data stops before its end", RunLengthBmp(8, 2, 2, palette, {2, 1, 0, 0, 1}),
         std::nullopt},
        {"RLE8: an absolute run past the data", RunLengthBmp(8, 4, 1, palette, {0, 4, 1, 2}), std::nullopt},
        {"RLE8: stored top down", RunLengthBmp(8, 2, -1, palette, {2, 1, 0, 1}), std::nullopt},
        {"RLE4 on an 8-bit file",
         [&] {
             Bytes file = RunLengthBmp(8, 2, 1, palette, {2, 1, 0, 1});
             // The depth stays at 8 bits while the compression now names the 4-bit form, and the
             // reader must refuse the mix.
             file[30] = 2;
             return file;
         }(),
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::optional<DecodedPicture> got = BmpReader::Read(c.file, {});
        // Once both agree on having a value, the expected pixels can be read inside the branch.
        ASSERT_EQ(got.has_value(), c.rgba.has_value());
        if (got) {
            EXPECT_EQ(got->pixels, *c.rgba);
        }
    }
}

TEST(BmpFormsTest, SixteenBitPixelsWithoutMasksAreFiveFiveFive) {
    // The helper serves for plain 16-bit data too: without a palette the pixels follow the headers
    // directly. Read lowest byte first they are 0x7FFF, with all three channels full, and 0x801F,
    // with full blue and the top bit set. Two pixels make 4 bytes, so the row needs no padding.
    Bytes file = RunLengthBmp(16, 2, 1, {}, {0xFF, 0x7F, 0x1F, 0x80});
    file[30] = 0;  // no compression, so no masks either
    const std::optional<DecodedPicture> got = BmpReader::Read(file, {});
    ASSERT_TRUE(got);
    // The top bit is unused, not alpha.
    EXPECT_EQ(got->pixels, (Bytes{255, 255, 255, 255, 0, 0, 255, 255}));
}

}  // namespace
}  // namespace Quillane::Player
