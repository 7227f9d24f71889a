/*
 * Decodes one small picture stored in several file formats and compares each result with the PNG,
 * byte by byte in RGBA. Fixture reads the bytes, Rgba decodes and converts them, and RowsReversed
 * turns a top-first picture into the PNG's row order. The fixtures are found through
 * QUILLANE_SOURCE_DIR, or from the repository as the working directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "media/PictureConverter.h"
#include "media/PictureDecoderChain.h"

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The files of tests/media/fixtures, made by its make-fixtures script.
Bytes Fixture(const std::string& name) {
    // Without the variable the path is relative to the working directory. A file that cannot be
    // opened gives no error here, just an empty vector.
    const char* source = std::getenv("QUILLANE_SOURCE_DIR");
    const std::filesystem::path path =
        std::filesystem::path(source ? source : ".") / "tests/media/fixtures" / name;
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<DecodedPicture> Rgba(const Bytes& file) {
    const std::optional<DecodedPicture> picture = PictureDecoderChain().DecodeTexture(file, "fixture");
    if (!picture) return std::nullopt;
    return PictureConverter::ToRgba32(*picture);
}

// Counts on 4 bytes per pixel, so the picture must have been through Rgba. With 16 rows, row 15 is
// copied first and row 0 last.
Bytes RowsReversed(const DecodedPicture& picture) {
    const std::size_t row = std::size_t(picture.width) * 4;
    Bytes out;
    for (int y = picture.height - 1; y >= 0; --y)
        out.insert(out.end(), picture.pixels.begin() + y * row, picture.pixels.begin() + (y + 1) * row);
    return out;
}

TEST(StoredPictureFilesTest, EachFormatShowsThePictureOfThePng) {
    const std::optional<DecodedPicture> png = Rgba(Fixture("quarters.png"));
    ASSERT_TRUE(png) << "set QUILLANE_SOURCE_DIR to the repository";
    // The loop below works out x and y from a fixed width of 16.
    ASSERT_EQ(png->width, 16);
    struct Case {
        std::string file;
        int tolerance;
        // DDS levels are uploaded as stored, the file's first row at the bottom.
        bool storedTopFirst;
        // Lossy files smear colour over the quarters' edges: only their middles count.
        bool middlesOnly;
    };
    const Case cases[] = {
        {"quarters.tga", 0, false, false},        {"quarters-rle.tga", 0, false, false},
        {"quarters.webp", 0, false, false},       {"quarters.dds", 2, true, false},
        {"quarters-lossy.webp", 24, false, true},
    };
    for (const Case& c : cases) {
        const std::optional<DecodedPicture> picture = Rgba(Fixture(c.file));
        ASSERT_TRUE(picture) << c.file;
        ASSERT_EQ(picture->width, png->width) << c.file;
        ASSERT_EQ(picture->height, png->height) << c.file;
        const Bytes pixels = c.storedTopFirst ? RowsReversed(*picture) : picture->pixels;
        int worst = 0;
        for (std::size_t i = 0; i < pixels.size(); ++i) {
            // A row is 16 × 4 = 64 bytes, so byte 70 is at x = 1, y = 1.
            const std::size_t x = i / 4 % 16, y = i / 64;
            // A quarter is 8 × 8; this keeps its inner 4 × 4, columns and rows 2 to 5.
            const bool middle = (x % 8 >= 2 && x % 8 <= 5) && (y % 8 >= 2 && y % 8 <= 5);
            if (c.middlesOnly && !middle) continue;
            worst = std::max(worst, std::abs(pixels[i] - png->pixels[i]));
        }
        EXPECT_LE(worst, c.tolerance) << c.file;
    }
}

}  // namespace
}  // namespace Quillane::Player
