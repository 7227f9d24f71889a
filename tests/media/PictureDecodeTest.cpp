/*
 * Runs PNG, JPEG and BMP files, built in memory by the fixtures, through PictureDecoderChain or a
 * single decoder and checks the RGBA result. AllFixtures makes one file for each listed form, and
 * Decode passes a file to a chain with default limits. The tests use these files whole, cut or
 * damaged, and patch BMP headers field by field to see them refused. Others vary PictureLimits, or
 * read LargestAllocation to see how much memory a refused header made the decoder ask for.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "media/BmpReader.h"
#include "media/EngineImageDecoder.h"
#include "media/JpegDecoder.h"
#include "media/PictureDecoderChain.h"
#include "media/PngDecoder.h"
#include "tests/media/LargestAllocation.h"
#include "tests/media/PictureFixtures.h"

namespace Quillane::Player {
namespace {

using Testing::MakeFixture;
using Testing::PictureFixture;
using Testing::PictureForm;
using Testing::RgbaPicture;

// Kept apart from the JPEG forms so that AllFixtures can draw each group from its own picture: 5×3
// here, for example, and 16×16 there. A form added to either list joins all the tests that use
// AllFixtures.
const PictureForm losslessForms[] = {
    PictureForm::PngRgba,      PictureForm::PngRgb,         PictureForm::PngPalette,
    PictureForm::PngGrey,      PictureForm::PngGrey4,       PictureForm::PngGreyAlpha,
    PictureForm::PngRgba16,    PictureForm::PngInterlaced,  PictureForm::Bmp24BottomUp,
    PictureForm::Bmp24TopDown, PictureForm::Bmp24Core,      PictureForm::Bmp32,
    PictureForm::Bmp32NoAlpha, PictureForm::Bmp32BitFields,
};
const PictureForm jpegForms[] = {PictureForm::Jpeg, PictureForm::JpegGrey, PictureForm::JpegProgressive};

std::vector<PictureFixture> AllFixtures(const RgbaPicture& lossless, const RgbaPicture& lossy) {
    std::vector<PictureFixture> fixtures;
    for (PictureForm form : losslessForms) fixtures.push_back(MakeFixture(form, lossless));
    for (PictureForm form : jpegForms) fixtures.push_back(MakeFixture(form, lossy));
    return fixtures;
}

// A new chain for each call, so limits set in one test do not carry over.
std::optional<DecodedPicture> Decode(const Testing::Bytes& bytes) {
    return PictureDecoderChain().DecodeTexture(bytes, "picture");
}

TEST(PictureDecodeTest, EveryFormGivesItsPixelsBottomRowFirst) {
    // Width 5 leaves 24-bit BMP rows padded; every pixel of the gradient differs.
    for (const PictureFixture& fixture : AllFixtures(Testing::Gradient(5, 3), Testing::Quarters(16, 16))) {
        SCOPED_TRACE(fixture.label);
        const std::optional<DecodedPicture> picture = Decode(fixture.file);
        ASSERT_TRUE(picture);
        std::string why;
        EXPECT_TRUE(Testing::SamePixels(*picture, fixture.expected, fixture.tolerance, &why)) << why;
        EXPECT_EQ(picture->name, "picture");
        EXPECT_FALSE(picture->mipmaps);
    }
}

TEST(PictureDecodeTest, TopOfTheFileIsTheLastRow) {
    for (const PictureFixture& fixture :
         AllFixtures(Testing::RedAboveBlue(4, 4), Testing::RedAboveBlue(16, 16))) {
        SCOPED_TRACE(fixture.label);
        const std::optional<DecodedPicture> picture = Decode(fixture.file);
        ASSERT_TRUE(picture);
        // Rows are stored bottom first without gaps, so the top row of a 4×4 picture starts at
        // 3·4·4 = 48.
        const std::size_t lastRow = (static_cast<std::size_t>(picture->height) - 1) * picture->width * 4;
        const std::uint8_t* bottom = picture->pixels.data();
        const std::uint8_t* top = picture->pixels.data() + lastRow;
        // Grey forms keep only the red sample: the top row is light, the bottom dark.
        EXPECT_GT(top[0], 200);
        EXPECT_LT(bottom[0], 40);
        // In a grey picture blue equals red, so the light top row would fail the blue check. The
        // skip relies on the fixture's label containing "grey" in lower case.
        if (fixture.label.find("grey") == std::string::npos) {
            EXPECT_LT(top[2], 40);
            EXPECT_GT(bottom[2], 200);
        }
    }
}

// Prefixes that cut into the header, the pixel data and the end of each file.
std::vector<std::size_t> Prefixes(std::size_t size) {
    // 8 is the length of the PNG signature, 33 the end of its IHDR chunk and 54 the end of a BMP's
    // 14 + 40 header bytes. For a size below 16 the subtractions wrap to huge values, which the
    // caller skips as not shorter than the file.
    return {0, 1, 8, 15, 16, 20, 33, 54, size / 2, size - 16, size - 5};
}

TEST(PictureDecodeTest, TruncatedFilesGiveNone) {
    for (const PictureFixture& fixture : AllFixtures(Testing::Gradient(9, 7), Testing::Quarters(32, 32))) {
        SCOPED_TRACE(fixture.label);
        for (std::size_t prefix : Prefixes(fixture.file.size())) {
            if (prefix >= fixture.file.size()) continue;
            const Testing::Bytes cut(fixture.file.begin(),
                                     fixture.file.begin() + static_cast<std::ptrdiff_t>(prefix));
            // This holds for a file short of its last 5 bytes as well, so a decoder may not be
            // content with most of the data.
            EXPECT_FALSE(Decode(cut)) << "prefix of " << prefix << " bytes";
        }
    }
}

TEST(PictureDecodeTest, RandomBytesGiveNoneEvenBehindAMagic) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20240611);
    const std::vector<std::string> magics = {"", "\x89PNG\r\n\x1A\n", "\xFF\xD8\xFF",
                                             "\xFF\xD8\xFF\xE0\x00\x10", "BM"};
    for (const std::string& magic : magics) {
        for (std::size_t length : {16, 40, 200, 5000}) {
            for (int round = 0; round < 20; ++round) {
                // The magic counts towards the length: behind the 8 bytes of the PNG signature a
                // 16-byte file has 8 random ones.
                Testing::Bytes bytes(magic.begin(), magic.end());
                while (bytes.size() < length) bytes.push_back(static_cast<std::uint8_t>(random()));
                EXPECT_FALSE(Decode(bytes))
                    << "magic of " << magic.size() << " bytes, " << length << " bytes";
            }
        }
    }
}

// Damage inside valid files may still decode (a JPEG's pixel data carries no check),
// but never outside the file's own size.
TEST(PictureDecodeTest, DamagedFilesNeverCrash) {
    std::mt19937 random(7);
    for (const PictureFixture& fixture : AllFixtures(Testing::Gradient(9, 7), Testing::Quarters(32, 32))) {
        SCOPED_TRACE(fixture.label);
        for (int round = 0; round < 200; ++round) {
            Testing::Bytes damaged = fixture.file;
            for (int flips = 0; flips < 3; ++flips) {
                // The same position may be drawn twice, or the value already there, so up to three
                // bytes change.
                damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
            }
            const std::optional<DecodedPicture> picture = Decode(damaged);
            // Refusing a damaged file is as good as decoding it. If a picture comes back, its
            // buffer must match its own sides, since code that uses it computes offsets from them.
            if (!picture) continue;
            EXPECT_EQ(picture->pixels.size(), static_cast<std::size_t>(picture->width) * picture->height * 4);
        }
    }
}

TEST(PictureDecodeTest, OversizedHeadersGiveNoneWithoutAllocatingForThem) {
    struct Case {
        std::string label;
        Testing::Bytes file;
    };
    // A valid 1×1 file; only its two size fields are overwritten below, so the header claims far
    // more than the file holds.
    Testing::PictureFiles::Bmp bigBmp{1, 1, 24, false, 40, {0, 0, 0, 255}};
    Testing::Bytes bmp = Testing::PictureFiles::WriteBmp(bigBmp);
    // 100000 × 100000 in the info header.
    for (std::size_t at : {18, 22}) {
        // Lowest byte first, A0 86 01 is 0x0186A0 = 100000. The fourth byte is already 0, because
        // the size was 1.
        bmp[at] = 0xA0;
        bmp[at + 1] = 0x86;
        bmp[at + 2] = 0x01;
    }
    // 16385 × 1 has few pixels but a side over the limit. 16384 × 16384 keeps to the sides and
    // fails on its bytes: 16384·16384·4 is 1 GiB.
    const Case cases[] = {
        {"PNG 100000 x 100000", Testing::PictureFiles::PngHeaderOnly(100000, 100000)},
        {"PNG 16385 x 1", Testing::PictureFiles::PngHeaderOnly(16385, 1)},
        {"PNG 0x7FFFFFFF x 2", Testing::PictureFiles::PngHeaderOnly(0x7FFFFFFF, 2)},
        {"PNG 16384 x 16384, over the byte cap", Testing::PictureFiles::PngHeaderOnly(16384, 16384)},
        {"BMP 100000 x 100000", bmp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Reset directly before decoding, so the allocations made for the table above do not
        // count.
        Testing::LargestAllocation::Reset();
        EXPECT_FALSE(Decode(c.file));
        // 1 MiB leaves room for a decoder's ordinary small buffers, yet lies far below the 40 GB
        // that 100000 × 100000 RGBA pixels would take.
        EXPECT_LT(Testing::LargestAllocation::Bytes(), std::size_t{1} << 20);
    }
}

TEST(PictureDecodeTest, LimitsAreASetting) {
    const PictureFixture png = MakeFixture(PictureForm::PngRgba, Testing::Gradient(5, 3));
    const PictureFixture jpeg = MakeFixture(PictureForm::Jpeg, Testing::Quarters(16, 16));
    const PictureFixture bmp = MakeFixture(PictureForm::Bmp32, Testing::Gradient(5, 3));
    struct Case {
        std::string label;
        // Filled by position: the widest, the highest, then the bytes of the decoded picture.
        PictureLimits limits;
        bool png, jpeg, bmp;
    };
    // The limits are inclusive: 5 × 3 RGBA takes 5·3·4 = 60 bytes, so 60 passes and 59 does not.
    // The 16×16 JPEG needs 16 in both directions and 1024 bytes, which is why it passes with the
    // defaults alone.
    const Case cases[] = {
        {"defaults", {}, true, true, true},
        {"width 5", {5, 16384, 1 << 20}, true, false, true},
        {"height 3", {16384, 3, 1 << 20}, true, false, true},
        {"width 4", {4, 16384, 1 << 20}, false, false, false},
        {"height 2", {16384, 2, 1 << 20}, false, false, false},
        {"60 bytes: 5 x 3 RGBA exactly", {16384, 16384, 60}, true, false, true},
        {"59 bytes", {16384, 16384, 59}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PictureDecoderChain chain;
        chain.SetLimits(c.limits);
        EXPECT_EQ(chain.DecodeTexture(png.file, "a").has_value(), c.png);
        EXPECT_EQ(chain.DecodeTexture(jpeg.file, "a").has_value(), c.jpeg);
        EXPECT_EQ(chain.DecodeTexture(bmp.file, "a").has_value(), c.bmp);
    }
}

TEST(PictureDecodeTest, BmpFormsTheReaderRefuses) {
    Testing::Bytes base =
        Testing::PictureFiles::WriteBmp({2, 2, 24, false, 40, std::vector<std::uint8_t>(16, 9)});
    // Returns a copy of base with the values written from offset at on, so a case differs from a
    // readable file in one field. The offsets count from the start of the file: 10 is where the
    // pixels start, 14 the header size, 18 the width, 22 the height, 26 the planes, 28 the bits
    // per pixel and 30 the compression.
    auto with = [&](std::size_t at, std::vector<std::uint8_t> values) {
        Testing::Bytes bytes = base;
        for (std::size_t i = 0; i < values.size(); ++i) bytes[at + i] = values[i];
        return bytes;
    };
    struct Case {
        std::string label;
        Testing::Bytes file;
    };
    // Several values aim at the arithmetic: width 0xFFFFFFFE is -2 as a signed number, height
    // -2^31 has no positive counterpart in 32 bits, so negating it cannot work, and a pixel offset
    // near 2^32 would wrap if the picture's size were added in 32 bits.
    const Case cases[] = {
        {"8 bits per pixel without room for a palette", with(28, {8, 0})},
        {"2 bits per pixel", with(28, {2, 0})},
        {"run-length", with(30, {1, 0, 0, 0})},
        {"bit fields on 24 bits", with(30, {3, 0, 0, 0})},
        {"two planes", with(26, {2, 0})},
        {"header size 64", with(14, {64, 0, 0, 0})},
        {"header size past the file", with(14, {0xFF, 0xFF, 0, 0})},
        {"width 0", with(18, {0, 0, 0, 0})},
        {"negative width", with(18, {0xFE, 0xFF, 0xFF, 0xFF})},
        {"height 0", with(22, {0, 0, 0, 0})},
        {"height -2^31", with(22, {0, 0, 0, 0x80})},
        {"pixels past the end", with(10, {0xF0, 0, 0, 0})},
        {"pixel offset inside the file header", with(10, {2, 0, 0, 0})},
        {"pixel offset near 2^32", with(10, {0xFF, 0xFF, 0xFF, 0xFF})},
    };
    // Without this a reader that refused everything would pass the loop below.
    ASSERT_TRUE(BmpReader::Read(base, {}));
    for (const Case& c : cases) EXPECT_FALSE(BmpReader::Read(c.file, {})) << c.label;
}

TEST(PictureDecodeTest, DecodersRefuseEachOthersFiles) {
    const PictureFixture png = MakeFixture(PictureForm::PngRgba, Testing::Gradient(5, 3));
    const PictureFixture jpeg = MakeFixture(PictureForm::Jpeg, Testing::Quarters(16, 16));
    const PictureFixture bmp = MakeFixture(PictureForm::Bmp24BottomUp, Testing::Gradient(5, 3));
    EXPECT_FALSE(PngDecoder::Decode(jpeg.file, {}));
    EXPECT_FALSE(PngDecoder::Decode(bmp.file, {}));
    EXPECT_FALSE(JpegDecoder::Decode(png.file, {}));
    EXPECT_FALSE(JpegDecoder::Decode(bmp.file, {}));
    EXPECT_FALSE(BmpReader::Read(png.file, {}));
    // EngineImageDecoder takes PNG and JPEG, as the next lines show, and leaves BMP to BmpReader.
    EXPECT_FALSE(EngineImageDecoder::Decode(bmp.file, {}));
    EXPECT_TRUE(EngineImageDecoder::Decode(png.file, {}));
    EXPECT_TRUE(EngineImageDecoder::Decode(jpeg.file, {}));
}

// A 2 × 1 32-bit BMP with the given bit fields: behind an info header, or inside a V3
// header (which holds an alpha mask too).
Testing::Bytes BitFieldBmp(std::uint32_t headerSize, const std::vector<std::uint32_t>& masks,
                           const std::vector<std::uint32_t>& pixels) {
    // 14 bytes of file header and 40 of info header, all zero. put grows the buffer when masks or
    // pixels are written past its end.
    Testing::Bytes bytes(14 + 40, 0);
    auto put = [&bytes](std::size_t at, std::uint32_t value) {
        if (bytes.size() < at + 4) bytes.resize(at + 4, 0);
        for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(14, headerSize);
    // One row with a pixel per entry; at 32 bits a row needs no padding.
    put(18, static_cast<std::uint32_t>(pixels.size()));
    put(22, 1);
    // Two 16-bit fields in one write: 1 plane in the low half, 32 bits per pixel in the high half.
    put(26, 1 | 32 << 16);
    put(30, 3);
    // Offset 54 suits both forms. Behind a 40-byte header it is the first byte after it; a 56-byte
    // header runs to 70, and the four masks fill its last 16 bytes.
    for (std::size_t i = 0; i < masks.size(); ++i) put(54 + 4 * i, masks[i]);
    // Pixels start after whatever ends later: three masks behind a 40-byte header end at 66, not
    // at 14 + 40 = 54. This has to be taken before the pixels are written, as put makes the buffer
    // longer.
    const std::size_t pixelOffset = std::max<std::size_t>(bytes.size(), 14 + headerSize);
    put(10, static_cast<std::uint32_t>(pixelOffset));
    for (std::size_t i = 0; i < pixels.size(); ++i) put(pixelOffset + 4 * i, pixels[i]);
    return bytes;
}

Testing::Bytes PixelsAt(Testing::Bytes bytes, std::uint8_t offset) {
    // Offset 10 holds the pixel offset, lowest byte first. One byte is enough, since these files
    // keep the others at 0.
    bytes[10] = offset;
    return bytes;
}

TEST(PictureDecodeTest, BmpBitFieldsOfOtherWidths) {
    struct Case {
        std::string label;
        Testing::Bytes file;
        std::vector<std::uint8_t> rgba;  // empty: none
    };
    // A field is scaled to 0..255 by its own largest value and rounded: 0x200 of 10 bits is
    // 512·255/1023 = 127.6, so 128, and 4 becomes 1. In 0xF80F the 4-bit red is 8, which gives
    // 8·17 = 136. Without an alpha mask alpha is 255. The mask 0xF0F0 has a gap between its bits
    // and is refused, and pixels at 62 would start inside the third mask, which ends at 66.
    const Case cases[] = {
        {"10-10-10 bits",
         BitFieldBmp(40, {0x3FF00000, 0x000FFC00, 0x000003FF},
                     {0x3FF00000 | (0x200 << 10) | 0x004, 0x000FFC00}),
         {255, 128, 1, 255, 0, 255, 0, 255}},
        {"4-4-4-4 bits with alpha in a V3 header",
         BitFieldBmp(56, {0x0F00, 0x00F0, 0x000F, 0xF000}, {0xF80F, 0x1234}),
         {136, 0, 255, 255, 34, 51, 68, 17}},
        {"5-6-5 bits, no alpha",
         BitFieldBmp(40, {0xF800, 0x07E0, 0x001F}, {0xFFFF, 0x0841}),
         {255, 255, 255, 255, 8, 8, 8, 255}},
        {"a mask in two runs", BitFieldBmp(40, {0xF0F0, 0x0F00, 0x000F}, {0, 0}), {}},
        {"masks cut by the pixels' offset",
         PixelsAt(BitFieldBmp(40, {0xFF0000, 0xFF00, 0xFF}, {1, 2}), 54 + 8),
         {}},
    };
    for (const Case& c : cases) {
        const std::optional<DecodedPicture> picture = BmpReader::Read(c.file, {});
        ASSERT_EQ(picture.has_value(), !c.rgba.empty()) << c.label;
        if (picture) {
            EXPECT_EQ(picture->pixels, c.rgba) << c.label;
        }
    }
}

// A progressive file keeps every coefficient of the picture while it decodes (2 bytes
// per sample): that working memory counts against the byte cap too.
TEST(PictureDecodeTest, ProgressiveJpegWorkingMemoryIsCapped) {
    // 512·512·4 is exactly 1 MiB, so the baseline file just fits under the first cap.
    const Testing::RgbaPicture picture = Testing::Quarters(512, 512);
    const Testing::Bytes baseline = MakeFixture(PictureForm::Jpeg, picture).file;
    const Testing::Bytes progressive = MakeFixture(PictureForm::JpegProgressive, picture).file;
    // Room for the 1 MiB of RGBA, not for 1.5 MiB of coefficients as well.
    const PictureLimits limits{16384, 16384, std::size_t{1} << 20};
    EXPECT_TRUE(JpegDecoder::Decode(baseline, limits));
    EXPECT_FALSE(JpegDecoder::Decode(progressive, limits));
    // The pixels and the coefficients together come to 2.5 MiB, so the same file decodes under 4
    // MiB; the refusal above was due to the cap.
    EXPECT_TRUE(JpegDecoder::Decode(progressive, {16384, 16384, std::size_t{4} << 20}));
}

}  // namespace
}  // namespace Quillane::Player
