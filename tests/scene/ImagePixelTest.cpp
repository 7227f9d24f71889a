/*
 * Draws small scenes and compares the pixels read back with values computed on the CPU. A test
 * builds its images through ShowOnly, calls Render to draw a frame and copy the screen, and then
 * samples that copy with Pixel, so a change to the scene is seen only after another Render. The
 * tap test is the exception: it asks the image node directly and uses the camera to turn screen
 * points into world points.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/graphics/Camera.h"
#include "tests/scene/ImageSceneFixture.h"

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;
using Testing::ImageSceneFixture;

// On the headless GL device: a 32 × 32 screen showing a 32 × 32 canvas, one pixel per
// canvas unit. Read-backs are RGBA8, so values agree to about 1/255.
class ImagePixelTest : public ImageSceneFixture {
protected:
    // True asks the base fixture for the GPU device, which these read-backs need.
    ImagePixelTest() : ImageSceneFixture(true) {}

    // Two and a half steps of an 8-bit channel, about 0.0098, which leaves room for rounding in
    // more than one step.
    static constexpr float kTolerance = 2.5f / 255;

    // Alpha is left out, so the alpha of the wanted colour has no effect on the result.
    static void ExpectColour(Host::Color got, Host::Color want, const std::string& what) {
        EXPECT_NEAR(got.r, want.r, kTolerance) << what;
        EXPECT_NEAR(got.g, want.g, kTolerance) << what;
        EXPECT_NEAR(got.b, want.b, kTolerance) << what;
    }
    // A plain image over the whole canvas.
    static Description Full(std::string id, BlendMode mode, Host::Color colour) {
        // An empty path gives a plain white image, so the colour passed in is exactly what the
        // blend receives as its source.
        return Image(std::move(id), "", 0, 0, 32, 32, mode, colour);
    }
    // Images in order, later ones in front; the middle pixel.
    Host::Color Stack(std::vector<Description> images) {
        // The images built by Full cover the canvas, so the middle pixel has gone through every
        // one of them and lies far from any edge.
        ShowOnly(Group("stack", 0, 0, 1, std::move(images)));
        Render();
        return Pixel(16, 16);
    }
};

// Checks the position, the size and the direction of the rows together. A flipped picture would
// swap red and green, and a shift by one pixel would fail a probe at the border.
TEST_F(ImagePixelTest, APictureLandsOnItsCanvasPlaceTopRowUp) {
    // 8 × 4: bottom two rows red, top two green, the top right 2 × 2 blue.
    Picture("p.png", 8, 4, [](int x, int y) {
        // The blue corner is tested first because it lies inside the top rows, which the next line
        // would make green.
        if (y >= 2 && x >= 6) return Texel{0, 0, 255, 255};
        return y >= 2 ? Texel{0, 255, 0, 255} : Texel{255, 0, 0, 255};
    });
    // The group's offset adds to the image's: 3 + 4 = 7 and 2 + 8 = 10, which gives the lower left
    // pixel of the picture.
    ShowOnly(Group("g", 3, 2, 1, {Image("pic", "p.png", 4, 8, 8, 4)}));
    Render();
    // Where nothing is drawn the screen is black.
    const Host::Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1}, none{0, 0, 0, 1};
    struct Probe {
        int x, y;
        Host::Color colour;
    };
    // The picture covers canvas x 7..14, y 10..13.
    const Probe probes[] = {
        {7, 10, red},  {14, 11, red},  {7, 12, green}, {12, 13, green}, {13, 12, blue}, {14, 13, blue},
        {6, 10, none}, {15, 10, none}, {7, 9, none},   {7, 14, none},   {20, 20, none},
    };
    for (const Probe& p : probes)
        ExpectColour(Pixel(p.x, p.y), p.colour, std::to_string(p.x) + "," + std::to_string(p.y));
}

// Draws one image over another and applies the expected formula to red, green and blue separately,
// so each row checks three pairs of values.
TEST_F(ImagePixelTest, BlendModesGiveTheirFormula) {
    // The letter d is the colour underneath and s the one drawn over it. The formula takes s
    // first, then d, then the alpha of s.
    struct Case {
        const char* name;
        BlendMode mode;
        Host::Color d, s;
        std::function<float(float s, float d, float a)> expected;
    };
    // The channels are chosen to differ: s is below d in red, above it in green and equal in blue.
    // Darken and lighten thus take a different side in red and green, and hard light uses its
    // lower branch for red (0.25) and its upper one for green and blue.
    const Host::Color d1{0.5f, 0.25f, 0.75f, 1}, s1{0.25f, 0.5f, 0.75f, 1};
    // The colours keep every result between 0 and 1, so clamping on the screen cannot hide a wrong
    // formula. Colour burn in red, for example, gives 1 - (1 - 0.75) / 0.5 = 0.5.
    const std::vector<Case> cases{
        {"normal", BlendMode::Normal, d1, s1, [](float s, float, float) { return s; }},
        {"normal, half alpha",
         BlendMode::Normal,
         d1,
         {0.25f, 0.5f, 0.75f, 0.5f},
         [](float s, float d, float a) { return s * a + d * (1 - a); }},
        {"additive",
         BlendMode::LinearDodge,
         {0.25f, 0.5f, 0.125f, 1},
         {0.5f, 0.25f, 0.125f, 1},
         [](float s, float d, float) { return s + d; }},
        {"additive, half alpha",
         BlendMode::LinearDodge,
         d1,
         {0.5f, 0.25f, 0.125f, 0.5f},
         [](float s, float d, float a) { return s * a + d; }},
        {"multiply", BlendMode::Multiply, d1, s1, [](float s, float d, float) { return s * d; }},
        {"multiply, half alpha",
         BlendMode::Multiply,
         d1,
         {0.25f, 0.5f, 0.75f, 0.5f},
         [](float s, float d, float a) { return (s * a + 1 - a) * d; }},
        {"screen", BlendMode::Screen, d1, s1, [](float s, float d, float) { return s + d - s * d; }},
        {"darken", BlendMode::Darken, d1, s1, [](float s, float d, float) { return std::min(s, d); }},
        {"lighten", BlendMode::Lighten, d1, s1, [](float s, float d, float) { return std::max(s, d); }},
        {"colour burn",
         BlendMode::ColorBurn,
         {0.75f, 0.875f, 0.5f, 1},
         {0.5f, 0.5f, 0.75f, 1},
         [](float s, float d, float) { return 1 - (1 - d) / s; }},
        {"linear burn",
         BlendMode::LinearBurn,
         {0.75f, 0.5f, 1, 1},
         {0.5f, 0.75f, 0.25f, 1},
         [](float s, float d, float) { return s + d - 1; }},
        {"colour dodge",
         BlendMode::ColorDodge,
         {0.25f, 0.125f, 0.5f, 1},
         {0.5f, 0.75f, 0.25f, 1},
         [](float s, float d, float) { return d / (1 - s); }},
        {"hard light (two passes)", BlendMode::HardLight, d1, s1,
         [](float s, float d, float) { return s < 0.5f ? 2 * s * d : 1 - 2 * (1 - s) * (1 - d); }},
    };
    for (const Case& c : cases) {
        // The lower image is opaque and drawn in normal mode, so it replaces the background and d
        // is known exactly.
        const Host::Color got = Stack({Full("under", BlendMode::Normal, c.d), Full("over", c.mode, c.s)});
        ExpectColour(got,
                     {c.expected(c.s.r, c.d.r, c.s.a), c.expected(c.s.g, c.d.g, c.s.a),
                      c.expected(c.s.b, c.d.b, c.s.a), 1},
                     c.name);
    }
}

// The blends must run on a target that keeps values below 0 and above 1. Each mode is tried alone,
// or followed by another image that brings the value back into range, where an early clamp would
// give a different number.
TEST_F(ImagePixelTest, BurnAndDodgeLeaveZeroToOneUntilTheScreenClampsThem) {
    // Equal channels let a single expected number stand for the whole pixel.
    const auto grey = [](float v, float a = 1) { return Host::Color{v, v, v, a}; };
    struct Case {
        const char* name;
        std::vector<Description> images;
        float expected;
    };
    const std::vector<Case> cases{
        // 0.5 / (1 − 0.75) = 2 on the screen: white.
        {"dodge alone",
         {Full("u", BlendMode::Normal, grey(0.5f)), Full("s", BlendMode::ColorDodge, grey(0.75f))},
         1},
        // 2 × 0.25 = 0.5; clamped first it would be 0.25.
        {"dodge then multiply",
         {Full("u", BlendMode::Normal, grey(0.5f)), Full("s", BlendMode::ColorDodge, grey(0.75f)),
          Full("m", BlendMode::Multiply, grey(0.25f))},
         0.5f},
        // 0.25 + 0.5 − 1 = −0.25 alone: black.
        {"linear burn alone",
         {Full("u", BlendMode::Normal, grey(0.5f)), Full("s", BlendMode::LinearBurn, grey(0.25f))},
         0},
        // −0.25 + 0.5 = 0.25; clamped first it would be 0.5.
        {"linear burn then add",
         {Full("u", BlendMode::Normal, grey(0.5f)), Full("s", BlendMode::LinearBurn, grey(0.25f)),
          Full("p", BlendMode::LinearDodge, grey(0.5f))},
         0.25f},
        // 1 − (1 − 0.25) / 0.5 = −0.5, + 0.75 = 0.25; clamped first it would be 0.75.
        {"colour burn then add",
         {Full("u", BlendMode::Normal, grey(0.25f)), Full("s", BlendMode::ColorBurn, grey(0.5f)),
          Full("p", BlendMode::LinearDodge, grey(0.75f))},
         0.25f},
    };
    for (const Case& c : cases) ExpectColour(Stack(c.images), grey(c.expected), c.name);
}

// Looks at one picture and one plain image side by side, since their colour comes from different
// places: the texels or the description.
TEST_F(ImagePixelTest, SaturationZeroGivesTheLumaGreyAndColoursMultiply) {
    Picture("orange.png", 2, 2, [](int, int) { return Texel{200, 100, 50, 255}; });
    const float r = 200 / 255.0f, g = 100 / 255.0f, b = 50 / 255.0f;
    // The weights add up to 1, so white keeps its brightness.
    const auto luma = [](float red, float green, float blue) {
        return 0.299f * red + 0.587f * green + 0.114f * blue;
    };
    // Each image is 16 units wide, so x = 8 and x = 24 are the middles of the two halves.
    SceneObject* object =
        ShowOnly(Group("g", 0, 0, 1,
                       {Image("picture", "orange.png", 0, 0, 16, 32),
                        Image("plain", "", 16, 0, 16, 32, BlendMode::Normal, {0.8f, 0.4f, 0.2f, 1})}));
    ASSERT_NE(object, nullptr);

    // Untouched, the picture shows as it is and the plain image in its own colour.
    Render();
    ExpectColour(Pixel(8, 16), {r, g, b, 1}, "picture");
    ExpectColour(Pixel(24, 16), {0.8f, 0.4f, 0.2f, 1}, "plain");

    // The call on the root must reach both images through the group. The plain one becomes 0.299 ×
    // 0.8 + 0.587 × 0.4 + 0.114 × 0.2 = 0.4968 in every channel.
    object->Root().SetColor("bg", Host::Color::White(), 0);
    Render();
    const float pictureGrey = luma(r, g, b);
    const float plainGrey = luma(0.8f, 0.4f, 0.2f);
    ExpectColour(Pixel(8, 16), {pictureGrey, pictureGrey, pictureGrey, 1}, "picture grey");
    ExpectColour(Pixel(24, 16), {plainGrey, plainGrey, plainGrey, 1}, "plain grey");

    // The object's colour times the image's, times the texel.
    object->Root().SetColor("bg", {0.5f, 1, 0.25f, 1}, 1);
    Render();
    ExpectColour(Pixel(8, 16), {0.5f * r, g, 0.25f * b, 1}, "tinted picture");
    // Back at saturation 1 the hue returns, although the two images were grey a frame ago. The
    // plain image gives 0.5 × 0.8 = 0.4, 1 × 0.4 = 0.4 and 0.25 × 0.2 = 0.05.
    ExpectColour(Pixel(24, 16), {0.5f * 0.8f, 0.4f, 0.25f * 0.2f, 1}, "tinted plain");
}

TEST_F(ImagePixelTest, TapsHitOpaqueTexelsOnly) {
    // 8 × 8: the left half opaque, the right half clear but for texel (6, 6) at alpha 1.
    Picture("half.png", 8, 8, [](int x, int y) {
        // The faintest alpha above 0. At two units a texel it covers canvas 20 to 22 on both axes,
        // and the tap at (21, 21) must hit it, so any higher threshold would fail.
        if (x == 6 && y == 6) return Texel{0, 0, 0, 1};
        return x < 4 ? Texel{255, 255, 255, 255} : Texel{255, 255, 255, 0};
    });
    // The object stands at canvas x 16, its image from −8 to 8 around it: canvas 8..24,
    // two canvas units a texel.
    SceneObject* object = ShowOnly(Image("pic", "half.png", -8, 8, 16, 16));
    ASSERT_NE(object, nullptr);
    object->Root().SetPosition(16, 0);
    ImageNodeInstance& image = *ImageOf("pic");
    const Host::Camera& camera = *scene->MainCamera();
    const auto hit = [&](float x, float y) {
        // One screen pixel is one canvas unit here, so the taps can be written in canvas units and
        // still pass through the camera as a real tap does.
        const Host::Vector3 world = camera.ScreenToWorldPoint({x, y, 0});
        return image.HitTest({world.x, world.y});
    };
    struct Tap {
        float x, y;
        bool flipped;
        bool hit;
    };
    // Pairs of taps at 15.9 and 16.1 stand on either side of the edge between the opaque and the
    // clear half. Those at 7.9 and 24.1 lie just outside the image.
    const Tap taps[] = {
        {9, 9, false, true},   {15.9f, 20, false, true}, {16.1f, 20, false, false}, {21, 21, false, true},
        {23, 9, false, false}, {7.9f, 12, false, false}, {12, 24.1f, false, false}, {12, 7.9f, false, false},
        {9, 9, true, false},   {23, 9, true, true},      {16.1f, 20, true, true},   {15.9f, 20, true, false},
        {11, 21, true, true},  {24.1f, 12, true, false},
    };
    for (const Tap& tap : taps) {
        // Set for each tap, as they share one object. A flip mirrors the picture around canvas x
        // 16, so a flipped tap at x = 11 reads what lies at 21, the faint texel, and one at 9
        // reads the clear half at 23.
        object->Root().SetFlip(tap.flipped);
        EXPECT_EQ(hit(tap.x, tap.y), tap.hit) << tap.x << "," << tap.y << (tap.flipped ? " flipped" : "");
    }
}

}  // namespace
}  // namespace Quillane::Player
