/*
 * Checks the picture blend modes by drawing them and comparing the middle pixel with a formula for
 * each channel. The table gives every mode one or two passes, each with a shader keyword and blend
 * codes, and Blend() turns every pass into a full-size quad over the destination. Half-float
 * targets show results outside 0 to 1 unclamped, while a separate test covers 8-bit ones. Some
 * modes only approximate the usual formula, and the table holds what the passes really give.
 */
#include "tests/graphics/GraphicsScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace Quillane::Host::Testing {
namespace {

// The picture blends the scene asks for: keyword and engine blend codes per pass, and
// the value the result must have for source s over destination d (alpha 1).
struct Pass {
    const char* keyword;  // "" for none
    int src, dst, op;
};

// The second pass is empty for modes that one pass can express. The formula works on one channel
// and is not clamped, so it may give values below 0 or above 1.
struct Mode {
    const char* name;
    Pass first;
    std::optional<Pass> second;
    std::function<float(float s, float d)> expected;
};

// Keeps 0 at 0 and 1 at 1 for any k, and k only bends the curve between them. For overlay with s
// 0.2, k is 1.2, so d 0.3 becomes -0.2 * 0.3 + 1.2 * 0.09 = 0.048.
float Quadratic(float k, float d) {
    return (1 - k) * d + k * d * d;
}

// Tests below pick modes by their position here (3, 4, 7 and 9), so a new mode belongs at the end,
// or those numbers must change with it. The list is built once, so references into it stay valid.
const std::vector<Mode>& Modes() {
    static const std::vector<Mode> modes{
        {"Normal", {"", 5, 10, 0}, std::nullopt, [](float s, float) { return s; }},
        {"Darken", {"BLEND_DARKEN", 1, 1, 3}, std::nullopt, [](float s, float d) { return std::min(s, d); }},
        {"Multiply", {"BLEND_MULTIPLY", 2, 10, 0}, std::nullopt, [](float s, float d) { return s * d; }},
        {"ColorBurn",
         {"BLEND_COLOR_BURN", 1, 6, 0},
         std::nullopt,
         [](float s, float d) { return 1 - (1 - d) / s; }},
        {"LinearBurn",
         {"BLEND_LINEAR_BURN", 1, 1, 0},
         std::nullopt,
         [](float s, float d) { return s + d - 1; }},
        {"Lighten",
         {"BLEND_LIGHTEN", 1, 1, 4},
         std::nullopt,
         [](float s, float d) { return std::max(s, d); }},
        {"Screen", {"BLEND_MULTIPLY", 1, 6, 0}, std::nullopt, [](float s, float d) { return s + d - s * d; }},
        {"ColorDodge",
         {"BLEND_COLOR_DODGE", 2, 0, 0},
         std::nullopt,
         [](float s, float d) { return d / (1 - s); }},
        {"LinearDodge", {"", 5, 1, 0}, std::nullopt, [](float s, float d) { return s + d; }},
        {"Overlay",
         {"BLEND_OVERLAY", 2, 2, 0},
         Pass{"BLEND_OVERLAY2", 2, 0, 0},
         [](float s, float d) { return Quadratic(2 - 4 * s, d); }},
        {"SoftLight",
         {"BLEND_SOFT_LIGHT", 2, 2, 0},
         Pass{"BLEND_SOFT_LIGHT2", 2, 0, 0},
         [](float s, float d) { return Quadratic(1 - 2 * s, d); }},
        {"HardLight",
         {"BLEND_HARD_LIGHT", 1, 1, 0},
         Pass{"BLEND_HARD_LIGHT2", 2, 0, 0},
         [](float s, float d) { return s < 0.5f ? 2 * s * d : 1 - 2 * (1 - s) * (1 - d); }},
        {"VividLight",
         {"BLEND_VIVID_LIGHT", 2, 0, 0},
         Pass{"BLEND_VIVID_LIGHT2", 1, 6, 0},
         [](float s, float d) { return s < 0.5f ? 1 - (1 - d) / (2 * s) : d / (2 - 2 * s); }},
        {"LinearLight",
         {"BLEND_LINEAR_LIGHT", 1, 1, 0},
         Pass{"BLEND_LINEAR_LIGHT2", 1, 1, 2},
         [](float s, float d) { return d + 2 * s - 1; }},
    };
    return modes;
}

class BlendModeTest : public GraphicsScene {
protected:
    // Draws the destination colour, then the source with the mode's passes, and reads
    // the middle pixel.
    Color Blend(const Mode& mode, Color source, Color destination, TextureFormat format) {
        Camera& camera = MakeCamera(32, format);
        std::vector<GameObject*> made{&camera.Object()};
        made.push_back(&MakeFlat("destination", 0, 0, 1, 32, 32, destination).Object());
        // Both passes draw the same source colour. What differs is the keyword and the codes,
        // which are set on the quad's material before the camera renders.
        auto pass = [&](const Pass& p, float z) {
            SpriteRenderer& quad = MakeFlat(mode.name, 0, 0, z, 32, 32, source);
            Material& material = *quad.GetMaterial();
            if (*p.keyword) material.EnableKeyword(p.keyword);
            material.SetInt("_SrcBlend", p.src);
            material.SetInt("_DstBlend", p.dst);
            material.SetInt("_BlendOp", p.op);
            made.push_back(&quad.Object());
        };
        pass(mode.first, 0);
        // Slightly nearer than the first pass, so that it blends over that pass's result. The
        // order matters, because the second pass works on what the first one left.
        if (mode.second) pass(*mode.second, -0.001f);
        camera.Render();
        const Color pixel = At(camera.TargetTexture()->ReadPixels(), 32, 16, 16);
        // Tests call this many times in one scene, and quads left behind would cover or blend into
        // the next picture. The pixel is already read, and a frame is run before the next call
        // builds its own objects.
        for (GameObject* object : made) object->Destroy();
        host.RunFrame();
        return pixel;
    }
};

TEST_F(BlendModeTest, EveryModeMatchesItsFormulaUnclampedInAHalfTarget) {
    // Three channel pairs per mode: both sides of 0.5 for the source.
    const Color source{0.2f, 0.7f, 0.45f, 1};
    const Color destination{0.3f, 0.8f, 0.6f, 1};
    for (const Mode& mode : Modes()) {
        const Color pixel = Blend(mode, source, destination, TextureFormat::RGBAHalf);
        EXPECT_NEAR(pixel.r, mode.expected(source.r, destination.r), 0.01f) << mode.name << " red";
        EXPECT_NEAR(pixel.g, mode.expected(source.g, destination.g), 0.01f) << mode.name << " green";
        EXPECT_NEAR(pixel.b, mode.expected(source.b, destination.b), 0.01f) << mode.name << " blue";
    }
}

TEST_F(BlendModeTest, OverlayMeetsTheTrueOverlayAtTheEndsAndMiddle) {
    const Mode& overlay = Modes()[9];
    // Guards the position used above: if the table is reordered, the test stops here instead of
    // measuring another mode.
    ASSERT_STREQ(overlay.name, "Overlay");
    // The drawn curve is a parabola and the true one has two straight parts, so they agree only at
    // certain points. At d 0.5 the parabola gives 0.5 - k / 4, which with k = 2 - 4s is s, and the
    // true formula gives s there too. At 0 and 1 both keep d.
    const auto trueOverlay = [](float s, float d) {
        return d < 0.5f ? 2 * s * d : 1 - 2 * (1 - s) * (1 - d);
    };
    for (const float d : {0.0f, 0.5f, 1.0f}) {
        const Color pixel = Blend(overlay, {0.2f, 0.7f, 0.45f, 1}, {d, d, d, 1}, TextureFormat::RGBAHalf);
        EXPECT_NEAR(pixel.r, trueOverlay(0.2f, d), 0.01f) << "d " << d;
        EXPECT_NEAR(pixel.g, trueOverlay(0.7f, d), 0.01f) << "d " << d;
    }
}

TEST_F(BlendModeTest, EightBitTargetsStillBlendThroughHalfFloat) {
    struct Row {
        std::size_t mode;
        float s, d, expected;
    };
    // Each passes through a value outside 0..1 that an 8-bit target would clamp first.
    for (const Row row :
         {Row{4, 0.75f, 0.5f, 0.25f}, Row{7, 0.5f, 0.25f, 0.5f}, Row{3, 0.8f, 0.5f, 0.375f}}) {
        const Mode& mode = Modes()[row.mode];
        const Color pixel =
            Blend(mode, {row.s, row.s, row.s, 1}, {row.d, row.d, row.d, 1}, TextureFormat::RGBA8);
        // Allows two steps of an 8-bit channel for rounding.
        EXPECT_NEAR(pixel.r, row.expected, 2.0f / 255.0f) << mode.name;
    }
}

// With alpha 0 every mode, including those of two passes, has to give back the destination. A pass
// that ignored alpha would darken or brighten what lies under an invisible picture.
TEST_F(BlendModeTest, TransparentSourceLeavesTheDestination) {
    const Color destination{0.3f, 0.8f, 0.6f, 1};
    for (const Mode& mode : Modes()) {
        const Color pixel = Blend(mode, {0.2f, 0.7f, 0.45f, 0}, destination, TextureFormat::RGBAHalf);
        EXPECT_NEAR(pixel.r, destination.r, 0.01f) << mode.name;
        EXPECT_NEAR(pixel.g, destination.g, 0.01f) << mode.name;
        EXPECT_NEAR(pixel.b, destination.b, 0.01f) << mode.name;
    }
}

TEST_F(BlendModeTest, HalfAlphaNormalAndRawOperations) {
    struct Row {
        const char* what;
        Pass pass;
        float alpha;
        float expected;  // for s 0.6 over d 0.2
    };
    // Half alpha gives 0.3 + 0.1 = 0.4 in the first row and 0.3 + 0.2 = 0.5 when added. The two
    // subtractions differ only in order, 0.6 - 0.2 against 0.2 - 0.6, and the negative one needs
    // the half-float target. Minimum and maximum return a plain colour even with both factor codes
    // 0. Unknown codes must match the first row.
    const Row rows[] = {
        {"alpha 0.5", {"", 5, 10, 0}, 0.5f, 0.4f},
        {"additive 0.5", {"", 5, 1, 0}, 0.5f, 0.5f},
        {"subtract", {"", 1, 1, 1}, 1, 0.4f},
        {"reverse subtract", {"", 1, 1, 2}, 1, -0.4f},
        {"min ignores factors", {"", 0, 0, 3}, 1, 0.2f},
        {"max ignores factors", {"", 0, 0, 4}, 1, 0.6f},
        {"unknown codes fall back to alpha blending", {"", 42, -1, 9}, 0.5f, 0.4f},
    };
    for (const Row& row : rows) {
        // The formula is left empty because Blend() never calls it. The expected value comes from
        // the row.
        const Mode mode{row.what, row.pass, std::nullopt, nullptr};
        const Color pixel =
            Blend(mode, {0.6f, 0.6f, 0.6f, row.alpha}, {0.2f, 0.2f, 0.2f, 1}, TextureFormat::RGBAHalf);
        EXPECT_NEAR(pixel.r, row.expected, 0.01f) << row.what;
    }
}

}  // namespace
}  // namespace Quillane::Host::Testing
