/*
 * Draws small scenes on the GL device and checks the colours that come back. Most tests place
 * quads in front of a camera with its own target, render, and compare chosen pixels with values
 * worked out by hand; others compare two ways of reading back, or draw to the screen. Tests that
 * loop over cases with fresh objects destroy them and run a host frame before the next case, so
 * that old quads do not appear in the next picture.
 */
#include "tests/graphics/GraphicsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace Quillane::Host::Testing {
namespace {

// Two steps of an 8-bit channel, for colours that pass through blending and rounding.
constexpr float Tolerance8 = 2.0f / 255.0f;
// Half-float targets are compared with an absolute margin, since their values are not tied to
// 8-bit steps.
constexpr float ToleranceHalf = 0.01f;

// Checks the channels one by one, so a failure names the channel as well as the place.
void ExpectColor(Color actual, Color expected, float tolerance, const std::string& where) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << where;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << where;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << where;
    EXPECT_NEAR(actual.a, expected.a, tolerance) << where;
}

using PixelTest = GraphicsScene;

TEST_F(PixelTest, TexturedQuadLandsOnItsPixelsBottomRowFirst) {
    Camera& camera = MakeCamera(32);
    // Texel (x, y) carries its own coordinates; row 0 is the bottom one.
    auto texture = MakeTexture(4, 4, [](int x, int y) {
        // Neighbouring texels differ by 40 in red or green, far more than the tolerance, so a
        // flipped or shifted picture cannot pass. Texel (3, 0) has red 130 and green 10.
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(40 * x + 10),
                                           static_cast<std::uint8_t>(40 * y + 10), 200, 255};
    });
    MakeQuad("picture", texture, 8, 12, 0, 4, 4);
    camera.Render();
    const auto pixels = camera.TargetTexture()->ReadPixels();
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Half-open on both axes: the 4 × 4 quad at (8, 12) owns columns 8 to 11 and rows 12
            // to 15, and the pixels around it must stay clear.
            const bool inside = x >= 8 && x < 12 && y >= 12 && y < 16;
            const Color expected =
                inside ? Color{(40 * (x - 8) + 10) / 255.0f, (40 * (y - 12) + 10) / 255.0f, 200 / 255.0f, 1}
                       : Color::Clear();
            // Half a step is tight enough to demand the exact byte.
            ExpectColor(At(pixels, 32, x, y), expected, 0.5f / 255.0f,
                        "pixel " + std::to_string(x) + "," + std::to_string(y));
        }
    }
}

TEST_F(PixelTest, OrthographicSizeZoomsAboutTheCameraCentre) {
    struct Row {
        float size;
        int covered;  // side of the 2 × 2 unit square in pixels
    };
    // The target is 32 pixels high and shows twice the size in world units. Size 16 gives one
    // pixel per unit, so the 2-unit square is 2 pixels wide; size 2 shows 4 units at 8 pixels
    // each, so it is 16 wide.
    for (const Row row : {Row{16, 2}, Row{8, 4}, Row{4, 8}, Row{2, 16}}) {
        Camera& camera = MakeCamera(32);
        // Replaces the position set by MakeCamera, so that the world origin falls in the middle of
        // the target, on the corner shared by pixels 15 and 16.
        camera.Object().GetTransform().SetLocalPosition({0, 0, -10});
        camera.SetOrthographicSize(row.size);
        SpriteRenderer& square = MakeFlat("square", -1, -1, 0, 2, 2, {1, 0, 0, 1});
        camera.Render();
        const auto pixels = camera.TargetTexture()->ReadPixels();
        int count = 0;
        for (const Color& c : pixels) count += c.r > 0.5f ? 1 : 0;
        EXPECT_EQ(count, row.covered * row.covered) << "size " << row.size;
        EXPECT_GT(At(pixels, 32, 16, 16).r, 0.5f);
        EXPECT_GT(At(pixels, 32, 15, 15).r, 0.5f);
        // The first column right of the square. For size 4 the square covers columns 12 to 19 and
        // this looks at column 20.
        EXPECT_LT(At(pixels, 32, 16 + row.covered / 2, 16).r, 0.5f);
        camera.Object().Destroy();
        square.Object().Destroy();
        // Lets the host deal with the destroyed camera and square before the next row makes its
        // own.
        host.RunFrame();
    }
}

TEST_F(PixelTest, BackToFrontByZThenCreationOrder) {
    Camera& camera = MakeCamera(32);
    // Made first but drawn last, because z outranks creation order. The camera looks along +z, so
    // a smaller z is nearer.
    MakeFlat("near", 0, 0, -1, 8, 32, {1, 0, 0, 1});
    MakeFlat("far", 0, 0, 5, 32, 32, {0, 0, 1, 1});
    MakeFlat("first", 8, 0, 0, 16, 32, {0, 1, 0, 1});
    // Shares z = 0 with "first" and overlaps it in columns 16 to 23, so the pixel at column 20
    // shows how the tie is settled.
    MakeFlat("second", 16, 0, 0, 16, 32, {1, 1, 0, 1});
    camera.Render();
    const auto pixels = camera.TargetTexture()->ReadPixels();
    ExpectColor(At(pixels, 32, 4, 4), {1, 0, 0, 1}, Tolerance8, "near over far");
    ExpectColor(At(pixels, 32, 12, 4), {0, 1, 0, 1}, Tolerance8, "first over far");
    ExpectColor(At(pixels, 32, 20, 4), {1, 1, 0, 1}, Tolerance8, "a tie goes to the later one");
    std::vector<std::string> order;
    for (const SpriteRenderer* r : G().LastDrawOrder()) order.push_back(r->Object().Name());
    EXPECT_EQ(order, (std::vector<std::string>{"far", "first", "second", "near"}));
}

TEST_F(PixelTest, CullingMaskAndInactiveObjectsHideRenderers) {
    // The mask has bit 3 alone, so the camera draws layer 3 and nothing else. Objects that are not
    // given a layer here are in layer 0.
    Camera& camera = MakeCamera(32, TextureFormat::RGBA8, 1u << 3);
    SpriteRenderer& seen = MakeFlat("seen", 0, 0, 0, 16, 32, {1, 0, 0, 1});
    seen.Object().SetLayer(3);
    MakeFlat("other layer", 16, 0, 0, 16, 32, {0, 1, 0, 1});
    // Would cover the pixel at (4, 4) in blue if it were drawn, as it lies nearer than the red
    // quad and is on the visible layer. Only being inactive keeps it out.
    SpriteRenderer& hidden = MakeFlat("inactive", 0, 0, -1, 8, 8, {0, 0, 1, 1});
    hidden.Object().SetLayer(3);
    hidden.Object().SetActive(false);
    camera.Render();
    const auto pixels = camera.TargetTexture()->ReadPixels();
    ExpectColor(At(pixels, 32, 4, 4), {1, 0, 0, 1}, Tolerance8, "layer 3");
    ExpectColor(At(pixels, 32, 20, 4), Color::Clear(), Tolerance8, "layer 0 culled");
}

TEST_F(PixelTest, SaturationKeywordMixesTowardsLuma) {
    struct Row {
        bool keyword;
        float saturation;
    };
    const Color source{204 / 255.0f, 102 / 255.0f, 51 / 255.0f, 1};
    // The weights add up to 1, so a grey input would keep its value. For this source the result is
    // about 0.497.
    const float grey = 0.299f * source.r + 0.587f * source.g + 0.114f * source.b;
    // The last row sets saturation 0 without the keyword and must show the source unchanged: the
    // property has no effect until the keyword is on.
    for (const Row row : {Row{true, 0}, Row{true, 0.5f}, Row{true, 1}, Row{false, 0}}) {
        Camera& camera = MakeCamera(32, TextureFormat::RGBAHalf);
        auto texture = MakeTexture(1, 1, [](int, int) {
            return std::array<std::uint8_t, 4>{204, 102, 51, 255};
        });
        SpriteRenderer& quad = MakeQuad("picture", texture, 0, 0, 0, 32, 32);
        if (row.keyword) quad.GetMaterial()->EnableKeyword("SATURATION");
        quad.GetMaterial()->SetFloat("_Saturation", row.saturation);
        camera.Render();
        const float s = row.keyword ? row.saturation : 1;
        // A straight mix between grey and source. With s = 0.5 red becomes 0.497 + (0.8 - 0.497) *
        // 0.5, about 0.648.
        const Color expected{grey + (source.r - grey) * s, grey + (source.g - grey) * s,
                             grey + (source.b - grey) * s, 1};
        ExpectColor(At(camera.TargetTexture()->ReadPixels(), 32, 5, 5), expected, ToleranceHalf,
                    "saturation " + std::to_string(row.saturation) + (row.keyword ? " on" : " off"));
        camera.Object().Destroy();
        quad.Object().Destroy();
        host.RunFrame();
    }
}

TEST_F(PixelTest, HalfTargetKeepsValuesAboveOneAndEightBitClampsAtTheEnd) {
    for (const TextureFormat format : {TextureFormat::RGBAHalf, TextureFormat::RGBA8}) {
        Camera& camera = MakeCamera(32, format);
        std::vector<GameObject*> made{&camera.Object()};
        for (const char* name : {"a", "b"}) {
            SpriteRenderer& quad = MakeFlat(name, 0, 0, 0, 32, 32, {0.75f, 0.5f, 0.25f, 1});
            // Source and destination factors of One make the two quads add up: red is 0.75 + 0.75
            // = 1.5. Alpha does not follow these codes; it uses One and OneMinusSrcAlpha, so 1 + 1
            // * (1 - 1) stays 1.
            quad.GetMaterial()->SetInt("_SrcBlend", 1);
            quad.GetMaterial()->SetInt("_DstBlend", 1);
            made.push_back(&quad.Object());
        }
        camera.Render();
        const Color pixel = At(camera.TargetTexture()->ReadPixels(), 32, 3, 3);
        if (format == TextureFormat::RGBAHalf) {
            ExpectColor(pixel, {1.5f, 1.0f, 0.5f, 1}, ToleranceHalf, "half");
        } else {
            // Only red exceeds the range of the 8-bit target and is cut to 1; green and blue match
            // the half-float result.
            ExpectColor(pixel, {1.0f, 1.0f, 0.5f, 1}, Tolerance8, "rgba8");
        }
        for (GameObject* object : made) object->Destroy();
        host.RunFrame();
    }
}

TEST_F(PixelTest, RenderTextureReadBackGivesEightBitSteps) {
    Camera& camera = MakeCamera(32);
    camera.SetBackgroundColor({0.5f, 0.25f, 1, 0.75f});
    camera.Render();
    const auto pixels = camera.TargetTexture()->ReadPixels();
    ASSERT_EQ(pixels.size(), 32u * 32u);
    // The background is rounded to the nearest byte: 0.5 * 255 = 127.5 gives 128, 63.75 gives 64
    // and 191.25 gives 191.
    for (const Color& c : pixels)
        ExpectColor(c, {128 / 255.0f, 64 / 255.0f, 1, 191 / 255.0f}, 0.5f / 255.0f, "clear");
    // Alpha is only 13, so colours multiplied by alpha on upload or read-back would come out
    // nearly black and fail.
    auto texture = MakeTexture(2, 1, [](int x, int) {
        return std::array<std::uint8_t, 4>{static_cast<std::uint8_t>(x ? 255 : 7), 9, 11, 13};
    });
    const auto texels = texture->ReadPixels();
    ASSERT_EQ(texels.size(), 2u);
    ExpectColor(texels[0], {7 / 255.0f, 9 / 255.0f, 11 / 255.0f, 13 / 255.0f}, 0.1f / 255.0f, "texel 0");
    EXPECT_FLOAT_EQ(texels[1].r, 1.0f);
}

// Frames are written from the 8-bit read-back: it must give the bytes the float one gives
// once rounded, for 8-bit and half-float targets alike, and for the screen.
TEST_F(PixelTest, EightBitReadBackIsTheFloatOneRounded) {
    // Clamps before scaling, because half-float values above 1 would not fit in a byte. 0.33
    // becomes 84.15 and then 84.
    const auto rounded = [](const std::vector<float>& values) {
        std::vector<std::uint8_t> bytes;
        for (float v : values)
            bytes.push_back(static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)));
        return bytes;
    };
    for (TextureFormat format : {TextureFormat::RGBA8, TextureFormat::RGBAHalf}) {
        Camera& camera = MakeCamera(32, format);
        camera.SetBackgroundColor({0.5f, 0.25f, 1, 0.75f});
        MakeFlat("flat", 16, 16, 0, 10, 20, {0.1f, 0.9f, 0.33f, 1});
        camera.Render();
        const RenderTexture& target = *camera.TargetTexture();
        // The device writes into buffers the caller has already sized, at four values per pixel;
        // ReadScreenRgba8 below is given an empty vector instead.
        std::vector<float> floats(static_cast<std::size_t>(target.Width() * target.Height() * 4));
        // Both reads take the same target with no draw between them, so any difference comes from
        // the conversion. Quads left from the first format do not matter for that.
        G().Device().ReadPixels(target.Target(), target.Width(), target.Height(), floats);
        std::vector<std::uint8_t> bytes(floats.size());
        G().Device().ReadPixels8(target.Target(), target.Width(), target.Height(), bytes);
        EXPECT_EQ(bytes, rounded(floats)) << (format == TextureFormat::RGBA8 ? "8-bit" : "half-float");
    }
    G().RenderFrame();
    std::vector<float> floats;
    // Flattens the colours into r, g, b, a order to line up with the bytes of the 8-bit read.
    for (const Color& c : G().ReadScreen()) floats.insert(floats.end(), {c.r, c.g, c.b, c.a});
    std::vector<std::uint8_t> screen;
    G().ReadScreenRgba8(screen);
    EXPECT_EQ(screen, rounded(floats)) << "screen";
}

TEST_F(PixelTest, ScreenCamerasDrawByDepthAndShowOnTheScreen) {
    GameObject& backObject = host.CreateObject("back camera");
    backObject.GetTransform().SetLocalPosition({32, 32, -10});
    // Without a target texture the camera draws to the screen. Position 32 and size 32 fit its
    // view to the 64 × 64 screen that SetUp installs.
    Camera& back = backObject.AddComponent<Camera>();
    back.SetOrthographicSize(32);
    back.SetCullingMask(1u << 0);
    back.SetBackgroundColor({0, 0, 0.5f, 1});
    GameObject& frontObject = host.CreateObject("front camera");
    frontObject.GetTransform().SetLocalPosition({32, 32, -10});
    Camera& front = frontObject.AddComponent<Camera>();
    front.SetOrthographicSize(32);
    front.SetCullingMask(1u << 1);
    // Clearing here would wipe out what the back camera has drawn, and the red check at (10, 10)
    // would fail.
    front.SetClearFlags(CameraClearFlags::Nothing);
    // The front camera is made first but has the larger depth.
    front.SetDepth(1);
    // This quad is nearer in z than the green one and overlaps it in columns 32 to 39. At column
    // 36 green must still win, because the cameras' depth is applied before the z of the quads.
    MakeFlat("back", 0, 0, -5, 40, 64, {1, 0, 0, 1});
    MakeFlat("front", 32, 0, 5, 32, 64, {0, 1, 0, 1}).Object().SetLayer(1);
    G().RenderFrame();
    const auto screen = G().ReadScreen();
    ASSERT_EQ(screen.size(), 64u * 64u);
    ExpectColor(At(screen, 64, 10, 10), {1, 0, 0, 1}, Tolerance8, "back camera");
    ExpectColor(At(screen, 64, 36, 10), {0, 1, 0, 1}, Tolerance8, "front camera over back");
}

}  // namespace
}  // namespace Quillane::Host::Testing
