/*
 * Tests writing RGBA pixels to PNG, in memory and to a file, and saving the rendered screen that
 * way. Pixels are given and decoded with the bottom row first, while the PNG itself stores the top
 * row first. A round trip through PngDecoder would miss a flip made by both sides, so one test
 * reads the file with libpng directly. The screen test goes the whole way from a rendered scene to
 * the decoded file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <png.h>

#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Camera.h"
#include "host/graphics/GlesDevice.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/SpriteRenderer.h"
#include "media/PngDecoder.h"
#include "media/PngEncoder.h"
#include "media/ScreenPng.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every texel differs from its neighbours in each channel, and the sides differ, so a
// flip, a transpose or a channel swap shows.
Bytes Pattern(int width, int height) {
    // The first row starts (0, 0, 255, 7), (40, 1, 255, 37) and the second (1, 50, 255, 7), so red
    // climbs quickly along a row and green from row to row.
    Bytes rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            rgba.insert(rgba.end(),
                        {static_cast<std::uint8_t>(x * 40 + y), static_cast<std::uint8_t>(y * 50 + x),
                         static_cast<std::uint8_t>(255 - x * y), static_cast<std::uint8_t>(x * 30 + 7)});
    return rgba;
}

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(PngEncoderTest, DecodesBackToTheSamePixelsTheSameWayUp) {
    // One single texel, one wide and one tall picture, so mixed-up sides do not go unnoticed.
    for (auto [width, height] : {std::pair{1, 1}, std::pair{5, 3}, std::pair{3, 7}}) {
        const Bytes rgba = Pattern(width, height);
        const Bytes png = PngEncoder::Encode(width, height, rgba);
        const auto decoded = PngDecoder::Decode(png, {});
        ASSERT_TRUE(decoded) << width << "x" << height;
        EXPECT_EQ(decoded->width, width);
        EXPECT_EQ(decoded->height, height);
        EXPECT_EQ(decoded->pixels, rgba) << width << "x" << height;
    }
}

TEST(PngEncoderTest, TheFileStoresTheTopRowFirst) {
    // Read with libpng's own simple reader, which hands rows back as the file stores
    // them: our last row (the top) must come first.
    const Bytes rgba = Pattern(3, 2);
    const Bytes png = PngEncoder::Encode(3, 2, rgba);
    png_image image{};
    // libpng's simplified reader wants a zeroed structure with the version set before the first
    // call. That call reads the header; the output format has to be chosen after it and before the
    // buffer size is computed.
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size())) << image.message;
    image.format = PNG_FORMAT_RGBA;
    ASSERT_EQ(PNG_IMAGE_SIZE(image), rgba.size());
    Bytes stored(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top row first.
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, stored.data(), 0, nullptr)) << image.message;
    // A row is 3 × 4 = 12 bytes, so the first stored row must be the second half of our pixels,
    // and the other way round below.
    EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 12), Bytes(rgba.begin() + 12, rgba.end()));
    EXPECT_EQ(Bytes(stored.begin() + 12, stored.end()), Bytes(rgba.begin(), rgba.begin() + 12));
}

// A 2×2 picture needs 2 × 2 × 4 = 16 bytes, so 15 and 17 test both sides of the exact size. The
// message must contain the given text, not just be thrown.
TEST(PngEncoderTest, RefusesWrongSizesAndUnwritablePathsWithAClearError) {
    struct Case {
        const char* what;
        int width;
        int height;
        std::size_t bytes;
        const char* says;
    };
    const Case cases[] = {
        {"zero width", 0, 2, 0, "not above zero"},
        {"negative height", 2, -1, 0, "not above zero"},
        {"too few bytes", 2, 2, 15, "needs 16 RGBA bytes, got 15"},
        {"too many bytes", 2, 2, 17, "needs 16 RGBA bytes, got 17"},
    };
    for (const Case& c : cases) {
        const Bytes rgba(c.bytes, 9);
        try {
            PngEncoder::Encode(c.width, c.height, rgba);
            // Reached only when Encode returns without throwing; otherwise the test would pass
            // without any error.
            ADD_FAILURE() << c.what << " was encoded";
        } catch (const PngEncodeError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos)
                << c.what << ": " << error.what();
        }
    }

    Testing::TempDir dir;
    const auto path = dir.Path() / "missing-folder" / "shot.png";
    try {
        // Size and bytes agree here, so the missing folder is the only cause left for the error,
        // which has to name the path.
        PngEncoder::WriteFile(path, 1, 1, Bytes{1, 2, 3, 4});
        ADD_FAILURE() << "wrote into a missing folder";
    } catch (const PngEncodeError& error) {
        EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
    }
}

TEST(PngEncoderTest, WriteFileReplacesAnOlderFile) {
    Testing::TempDir dir;
    const auto path = dir.Path() / "frame.png";
    PngEncoder::WriteFile(path, 3, 7, Pattern(3, 7));
    const Bytes second = Pattern(2, 2);
    PngEncoder::WriteFile(path, 2, 2, second);
    const auto decoded = PngDecoder::Decode(ReadFile(path), {});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->pixels, second);
}

TEST(ScreenPngTest, ColoursBecomeClampedRoundedBytes) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.5 × 255 = 127.5 rounds up to 128, while 0.499 of a step rounds down to 0. Values outside 0
    // to 1 are clamped, and NaN becomes 0.
    const std::vector<Host::Color> colours = {{0.0f, 1.0f, 0.5f, 1.0f / 255},
                                              {-0.5f, 2.0f, nan, 0.499f / 255}};
    EXPECT_EQ(ScreenToRgba8(colours), (Bytes{0, 255, 128, 1, 0, 255, 0, 0}));
}

// The headless GL screen, 8 × 6, a blue ground with a red 2 × 1 quad in its bottom left
// corner: the file must show it there.
TEST(ScreenPngTest, WritesWhatTheScreenShowsTheRightWayUp) {
    Host::ScopedContext context;
    Host::Host host{context.Get()};
    Host::Graphics& graphics =
        Host::Graphics::Install(context.Get(), Host::GlesDevice::CreateHeadless(), 8, 6);
    Host::GameObject& eye = host.CreateObject("camera");
    // The camera looks at (4, 3) with a half height of 3, so the 8 × 6 screen covers x from 0 to 8
    // and y from 0 to 6, one world unit for each pixel.
    eye.GetTransform().SetLocalPosition({4, 3, -10});
    Host::Camera& camera = eye.AddComponent<Host::Camera>();
    camera.SetOrthographicSize(3);
    camera.SetBackgroundColor({0, 0, 1, 1});
    Host::GameObject& quad = host.CreateObject("quad");
    quad.GetTransform().SetLocalScale({2, 1, 1});
    auto& renderer = quad.AddComponent<Host::SpriteRenderer>();
    // The pivot {0, 0} puts the sprite's corner, not its centre, at the origin, so the scaled quad
    // covers exactly the two leftmost pixels of the bottom row.
    renderer.SetSprite(Host::Sprite::Whole(graphics.WhiteTexture(), {0, 0}, 1));
    renderer.SetMaterial(graphics.CreateMaterial("Image"));
    renderer.GetMaterial()->SetColor({1, 0, 0, 1});
    host.RunFrame();
    graphics.RenderFrame();

    Testing::TempDir dir;
    const auto path = dir.Path() / "screen.png";
    WriteScreenPng(path);
    const auto decoded = PngDecoder::Decode(ReadFile(path), {});
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->width, 8);
    ASSERT_EQ(decoded->height, 6);
    // This shows that the file equals what ReadScreen returns; the fixed colours below are still
    // needed, because a picture upside down in both would pass here.
    EXPECT_EQ(decoded->pixels, ScreenToRgba8(graphics.ReadScreen()));
    // Here y counts from the bottom, in the row order of decoded pixels, and 8 is the screen's
    // width.
    const auto texel = [&](int x, int y) {
        const std::uint8_t* p = decoded->pixels.data() + (static_cast<std::size_t>(y) * 8 + x) * 4;
        return Bytes(p, p + 4);
    };
    const Bytes red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    EXPECT_EQ(texel(0, 0), red);
    EXPECT_EQ(texel(1, 0), red);
    // The neighbours to the right of the quad and above it must be ground, which pins its size as
    // well as its corner.
    EXPECT_EQ(texel(2, 0), blue);
    EXPECT_EQ(texel(0, 1), blue);
    EXPECT_EQ(texel(7, 5), blue);
}

}  // namespace
}  // namespace Quillane::Player
