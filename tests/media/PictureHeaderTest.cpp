/*
 * Checks that a picture's size is read from the header bytes of PNG and JPEG files, and that
 * damaged, cut or foreign data is refused. Whole files come from the fixtures, while JpegSegments
 * and Frame build JPEG marker sequences that hold no image data. WithByte and Prefix then damage
 * or shorten such bytes at known offsets.
 */
#include "media/PictureHeader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/media/PictureFixtures.h"

namespace Quillane::Player {
namespace {

using Testing::Bytes;

// A JPEG start marker followed by segments of (marker, content); the length field of
// each segment is written from its content.
Bytes JpegSegments(const std::vector<std::pair<std::uint8_t, Bytes>>& segments) {
    Bytes bytes = {0xFF, 0xD8};
    for (const auto& [marker, content] : segments) {
        // A JPEG length counts its own two bytes but not the marker, so 20 bytes of content are
        // written as 22 (0x00, 0x16).
        const std::size_t length = content.size() + 2;
        bytes.insert(bytes.end(), {0xFF, marker, std::uint8_t(length >> 8), std::uint8_t(length & 0xFF)});
        bytes.insert(bytes.end(), content.begin(), content.end());
    }
    // The zeros keep the last segment from ending exactly at the end of the data.
    bytes.resize(bytes.size() + 16, 0);
    return bytes;
}

// Start-of-frame content: precision, height, width, components.
Bytes Frame(std::uint16_t width, std::uint16_t height) {
    return {8, std::uint8_t(height >> 8), std::uint8_t(height), std::uint8_t(width >> 8), std::uint8_t(width), 3,
            1, 0x11, 0, 2, 0x11, 1, 3, 0x11, 1};
}

// Works on a copy, so the same fixture can serve other cases; at must lie inside the bytes.
Bytes WithByte(Bytes bytes, std::size_t at, std::uint8_t value) {
    bytes[at] = value;
    return bytes;
}

Bytes Prefix(const Bytes& bytes, std::size_t size) {
    return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size));
}

TEST(PictureHeaderTest, GetResolution) {
    const Bytes png = Testing::MakeFixture(Testing::PictureForm::PngRgb, Testing::Gradient(5, 3)).file;
    const Bytes jpeg = Testing::MakeFixture(Testing::PictureForm::Jpeg, Testing::Quarters(6, 10)).file;
    const Bytes progressive = Testing::MakeFixture(Testing::PictureForm::JpegProgressive, Testing::Quarters(7, 4)).file;
    const Bytes app = Bytes(20, 0xA5);
    struct Case {
        std::string label;
        Bytes bytes;
        bool found;
        int width;
        int height;
    };
    // A PNG needs 24 bytes: 8 of signature, 4 of length, 4 of chunk type (from byte 12) and 8 of
    // width and height. In the JPEGs the first length lies at bytes 4 and 5; after a 20-byte
    // segment the second marker is at 26 and its length at 28 and 29, so a prefix of 30 ends just
    // before the frame's content. A length of 0 is refused because it can not even cover itself.
    const Case cases[] = {
        {"PNG", png, true, 5, 3},
        {"PNG, 24 bytes", Prefix(png, 24), true, 5, 3},
        {"PNG, 23 bytes", Prefix(png, 23), false, 0, 0},
        {"PNG without IHDR first", WithByte(png, 12, 'i'), false, 0, 0},
        {"PNG width of 2^31", Testing::PictureFiles::PngHeaderOnly(0x80000000u, 1), false, 0, 0},
        {"baseline JPEG", jpeg, true, 6, 10},
        {"progressive JPEG", progressive, true, 7, 4},
        {"APP0, APP1, then SOF0", JpegSegments({{0xE0, app}, {0xE1, app}, {0xC0, Frame(640, 480)}}), true, 640, 480},
        {"tables before SOF1", JpegSegments({{0xE0, app}, {0xDB, app}, {0xC4, app}, {0xC1, Frame(33, 44)}}), true, 33,
         44},
        {"SOF3", JpegSegments({{0xE0, app}, {0xC3, Frame(1, 2)}}), true, 1, 2},
        {"DHT (C4) is not a frame", JpegSegments({{0xE0, app}, {0xC4, Frame(9, 9)}}), false, 0, 0},
        {"first segment length 0", WithByte(WithByte(jpeg, 4, 0), 5, 0), false, 0, 0},
        {"later segment length 0", WithByte(WithByte(JpegSegments({{0xE0, app}, {0xE1, app}, {0xC0, Frame(5, 5)}}), 28, 0), 29, 0),
         false, 0, 0},
        {"frame past the searched bytes", Prefix(JpegSegments({{0xE0, app}, {0xC0, Frame(5, 5)}}), 30), false, 0, 0},
        {"BMP", Testing::MakeFixture(Testing::PictureForm::Bmp24BottomUp, Testing::Gradient(5, 3)).file, false, 0, 0},
        {"nothing", {}, false, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting at -1 shows that a failed call must still write 0 to both values.
        int width = -1;
        int height = -1;
        EXPECT_EQ(PictureHeader::GetResolution(c.bytes, width, height), c.found) << c.label;
        EXPECT_EQ(width, c.width) << c.label;
        EXPECT_EQ(height, c.height) << c.label;
    }
}

}  // namespace
}  // namespace Quillane::Player
