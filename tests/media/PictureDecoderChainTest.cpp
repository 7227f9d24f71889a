#include "media/PictureDecoderChain.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/ScopedContext.h"
#include "tests/media/PictureFixtures.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using namespace std::string_literals;
using Step = PictureDecoderChain::Step;
using Testing::Bytes;

// Fills up with 0x55 rather than zero, so the filler can not pass for a zero field or complete a
// magic number. The start must not be longer than size, because resize would cut it; the longest
// one here, the 16-byte RIFF header, just fits.
Bytes Padded(std::string start, std::size_t size) {
    Bytes bytes(start.begin(), start.end());
    bytes.resize(size, 0x55);
    return bytes;
}

// An uncompressed true-colour TGA (type 2) of 2×2 pixels: width and height are little-endian, so
// their low bytes at 12 and 14 are enough. The header is 18 bytes, and the resize to 30 adds 12
// bytes of pixels, which is 2 × 2 × 3 for the 24-bit case.
Bytes TgaHeader(std::uint8_t colorMapType, std::uint8_t depth) {
    Bytes bytes(18, 0);
    bytes[1] = colorMapType;
    bytes[2] = 2;
    bytes[12] = 2;
    bytes[14] = 2;
    bytes[16] = depth;
    bytes.resize(30, 0x40);
    return bytes;
}

// The whole 12-byte KTX 1 identifier. The cases below also use its first 11 bytes, where the
// filler takes the place of the final line feed and the match must fail.
const std::string ktx = std::string(
    "\xAB"
    "KTX 11\xBB\r\n\x1A\n",
    12);

// An empty step means that Detect names no decoder at all, which differs from Step::Engine, the
// answer for unrecognised content of sufficient length.
struct DetectCase {
    std::string label;
    Bytes bytes;
    std::optional<Step> step;
};

// Sixteen bytes is the least that gets a step: the same PNG magic gives none at 15 bytes and
// Engine at 16. Literals with zero bytes inside carry the s suffix or an explicit length, since a
// plain literal would end at the first zero. The ftyp literals are split after \x18 because the f
// that follows is a hex digit and would be read as part of the escape.
std::vector<DetectCase> DetectCases() {
    return {
        {"no bytes", {}, std::nullopt},
        {"PNG magic, 15 bytes", Padded("\x89PNG", 15), std::nullopt},
        {"PNG magic, 16 bytes", Padded("\x89PNG", 16), Step::Engine},
        {"JPEG magic", Padded("\xFF\xD8\xFF", 16), Step::Engine},
        {"FF D8 without the third FF", Padded("\xFF\xD8\x00"s, 16), Step::Engine},
        {"WebP", Padded("RIFF\x10\0\0\0WEBPVP8 "s, 16), Step::WebP},
        {"RIFF of another kind", Padded("RIFF\x10\0\0\0WAVEfmt "s, 16), Step::Engine},
        {"HEIC brand heic",
         Padded(std::string("\0\0\0\x18"
                            "ftypheic",
                            12),
                16),
         Step::Heic},
        {"HEIC brand mif1",
         Padded(std::string("\0\0\0\x18"
                            "ftypmif1",
                            12),
                16),
         Step::Heic},
        {"ftyp of another brand",
         Padded(std::string("\0\0\0\x18"
                            "ftypavif",
                            12),
                16),
         Step::Engine},
        {"KTX", Padded(ktx, 16), Step::Ktx},
        {"KTX identifier cut short", Padded(ktx.substr(0, 11), 16), Step::Engine},
        {"DDS", Padded("DDS ", 16), Step::Dds},
        {"BMP", Padded("BM", 16), Step::Bmp},
        {"TGA 24-bit", TgaHeader(0, 24), Step::Tga},
        {"TGA 8-bit", TgaHeader(0, 8), Step::Tga},
        {"TGA with a colour map", TgaHeader(1, 24), Step::Engine},
        {"TGA of 16 bits", TgaHeader(0, 16), Step::Engine},
        {"16 zero bytes", Bytes(16, 0), Step::Engine},
        {"18 zero bytes", Bytes(18, 0), Step::Engine},
    };
}

TEST(PictureDecoderChainTest, FirstBytesChooseTheStep) {
    for (const DetectCase& c : DetectCases()) {
        EXPECT_EQ(PictureDecoderChain::Detect(c.bytes), c.step) << c.label;
    }
}

TEST(PictureDecoderChainTest, OnlyTheChosenDecoderRuns) {
    for (const DetectCase& c : DetectCases()) {
        SCOPED_TRACE(c.label);
        PictureDecoderChain chain;
        std::vector<Step> called;
        // Every step gets a recorder, so a second decoder tried after the chosen one would show up
        // as an extra entry in called.
        for (Step step : {Step::Engine, Step::WebP, Step::Heic, Step::Ktx, Step::Dds, Step::Bmp, Step::Tga}) {
            chain.SetDecoder(step, [step, &called](PictureDecoderChain::Bytes, const PictureLimits&) {
                called.push_back(step);
                // The 24 bytes match 3 × 2 × 4. The size is deliberately not 8×8, which the chain
                // checks against the file header, and the name is one that the chain has to
                // replace with the caller's.
                return DecodedPicture{3, 2, PixelFormat::RGBA32, false, Bytes(24, 1), "decoder's"};
            });
        }
        const std::optional<DecodedPicture> picture = chain.DecodeTexture(c.bytes, "images/a.png");
        // Without a step no decoder may run, not even the engine as a fallback.
        if (!c.step) {
            EXPECT_TRUE(called.empty());
            EXPECT_FALSE(picture);
            continue;
        }
        EXPECT_EQ(called, std::vector<Step>{*c.step});
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->name, "images/a.png");
    }
}

// The names carry extensions that contradict the bytes. The JPEG is 16 wide and the other pictures
// are 5 wide, so the width alone tells which content was decoded.
TEST(PictureDecoderChainTest, ContentDecidesNotTheName) {
    const Testing::RgbaPicture gradient = Testing::Gradient(5, 3);
    const Bytes jpeg = Testing::MakeFixture(Testing::PictureForm::Jpeg, Testing::Quarters(16, 16)).file;
    const Bytes png = Testing::MakeFixture(Testing::PictureForm::PngRgb, gradient).file;
    const Bytes bmp = Testing::MakeFixture(Testing::PictureForm::Bmp24BottomUp, gradient).file;
    struct Case {
        std::string name;
        Bytes bytes;
        int width;  // 0: none
    };
    const Case cases[] = {
        {"photo.png", jpeg, 16},
        {"photo.jpg", png, 5},
        {"photo.png", bmp, 5},
        {"photo.bmp", png, 5},
        {"photo.png", Padded("not a picture at all", 64), 0},
        {"photo.png", Bytes(16, 0), 0},
    };
    // One chain serves all the cases, so a refused file must not disturb the next decode.
    PictureDecoderChain chain;
    for (const Case& c : cases) {
        const std::optional<DecodedPicture> picture = chain.DecodeTexture(c.bytes, c.name);
        EXPECT_EQ(picture ? picture->width : 0, c.width) << c.name;
    }
}

// An engine decoder that answers 8×8 for everything, as an engine does with data it
// can not read.
DecodedPicture Placeholder(PictureDecoderChain::Bytes, const PictureLimits&) {
    return {8, 8, PixelFormat::RGBA32, false, Bytes(8 * 8 * 4, 0xEE), ""};
}

// An 8×8 answer is kept only if the file's own header also says 8×8. For the 4×4 PNG the header
// contradicts the placeholder, and for the bare JPEG marker and the garbage there is no size to
// confirm it, so those results are dropped.
TEST(PictureDecoderChainTest, AnEightByEightResultNeedsAnEightByEightHeader) {
    const Bytes png8 = Testing::MakeFixture(Testing::PictureForm::PngRgba, Testing::Gradient(8, 8)).file;
    const Bytes png16 = Testing::MakeFixture(Testing::PictureForm::PngRgba, Testing::Gradient(4, 4)).file;
    const Bytes jpeg8 = Testing::MakeFixture(Testing::PictureForm::Jpeg, Testing::Quarters(8, 8)).file;
    struct Case {
        std::string label;
        Bytes bytes;
        bool kept;
    };
    const Case cases[] = {
        {"PNG header 8x8", png8, true},
        {"JPEG header 8x8", jpeg8, true},
        {"PNG header 4x4", png16, false},
        {"JPEG marker, nothing readable", Padded("\xFF\xD8\xFF\xE0", 40), false},
        {"unknown bytes", Padded("garbage", 40), false},
    };
    for (const Case& c : cases) {
        PictureDecoderChain chain;
        chain.SetDecoder(Step::Engine, Placeholder);
        EXPECT_EQ(chain.DecodeTexture(c.bytes, "a").has_value(), c.kept) << c.label;
    }
    // The real decoders keep a real 8×8 picture.
    const std::optional<DecodedPicture> real = PictureDecoderChain().DecodeTexture(png8, "a");
    ASSERT_TRUE(real);
    EXPECT_EQ(real->width, 8);
}

// Setting a null decoder leaves the step without one. The chain must then give no picture and log
// one warning with the format and the caller's name, instead of handing the data to another step.
// The TGA case has 32 bits per pixel, a depth the detection table does not cover.
TEST(PictureDecoderChainTest, FormatsWithoutADecoderGiveNoneAndSaySo) {
    struct Case {
        std::string label;
        Step step;
        Bytes bytes;
        std::string message;
    };
    const Case cases[] = {
        {"WebP", Step::WebP, Padded("RIFF\x10\0\0\0WEBPVP8 "s, 40), "No WebP decoder: x/a.pic"},
        {"HEIC", Step::Heic,
         Padded(std::string("\0\0\0\x18"
                            "ftypheic",
                            12),
                40),
         "No HEIC decoder: x/a.pic"},
        {"KTX", Step::Ktx, Padded(ktx, 40), "No KTX decoder: x/a.pic"},
        {"DDS", Step::Dds, Padded("DDS ", 40), "No DDS decoder: x/a.pic"},
        {"TGA", Step::Tga, TgaHeader(0, 32), "No TGA decoder: x/a.pic"},
    };
    for (const Case& c : cases) {
        // A capture for each case keeps the warnings apart; comparing the whole list also catches
        // a second warning.
        Testing::LogCapture log;
        PictureDecoderChain chain;
        chain.SetDecoder(c.step, nullptr);
        EXPECT_FALSE(chain.DecodeTexture(c.bytes, "x/a.pic")) << c.label;
        EXPECT_EQ(log.Texts(Host::LogLevel::Warning), std::vector<std::string>{c.message}) << c.label;
    }
}

TEST(PictureDecoderChainTest, EachContextHasItsOwnChain) {
    const Bytes png = Testing::MakeFixture(Testing::PictureForm::PngRgba, Testing::Gradient(2, 2)).file;
    {
        Host::ScopedContext context;
        // These limits are too tight for the 2×2 picture, so the decode is refused. They belong to
        // this context's chain and must be gone once the block ends, when the same file decodes
        // under a fresh context.
        PictureDecoderChain::Current().SetLimits({1, 1, 4});
        EXPECT_FALSE(PictureDecoderChain::Current().DecodeTexture(png, "a"));
    }
    Host::ScopedContext fresh;
    EXPECT_TRUE(PictureDecoderChain::Current().DecodeTexture(png, "a"));
}

}  // namespace
}  // namespace Quillane::Player
