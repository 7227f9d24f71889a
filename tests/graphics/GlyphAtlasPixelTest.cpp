/*
 * Checks that the device's copy of a glyph atlas page agrees with the page kept in CPU memory.
 * Shaping a short string yields placed glyphs with atlas coordinates, and the texture for page 0
 * is then read back and compared by alpha inside each glyph's rectangle.
 */
#include "host/text/TextService.h"
#include "tests/graphics/GraphicsScene.h"

#include <gtest/gtest.h>

namespace Quillane::Host::Testing {
namespace {

using GlyphAtlasPixelTest = GraphicsScene;

TEST_F(GlyphAtlasPixelTest, AtlasPageOnTheDeviceHoldsTheRasteredGlyphs) {
    TextService& text = TextService::Current();
    const ShapedRun run = text.Shape("Qj", text.DefaultFont(), 48);
    const auto texture = text.AtlasTexture(0);
    ASSERT_TRUE(texture);
    const auto pixels = texture->ReadPixels();
    const auto& expected = text.Atlas().PagePixels(0);
    for (const PlacedGlyph& glyph : run.glyphs) {
        const int x0 = static_cast<int>(glyph.u0 * GlyphAtlas::PageSize);
        const int y0 = static_cast<int>(glyph.v0 * GlyphAtlas::PageSize);
        // Counted per glyph, so a damaged glyph reports one failure with its number of wrong
        // texels.
        int mismatches = 0;
        for (int y = y0; y < y0 + static_cast<int>(glyph.height); ++y)
            for (int x = x0; x < x0 + static_cast<int>(glyph.width); ++x) {
                // Row-major index into a square page. The CPU page has four bytes per texel, with
                // alpha in the fourth.
                const std::size_t i =
                    static_cast<std::size_t>(y) * GlyphAtlas::PageSize + static_cast<std::size_t>(x);
                const float alpha = expected[i * 4 + 3] / 255.0f;
                mismatches += std::abs(pixels[i].a - alpha) > 1.0f / 255.0f ? 1 : 0;
            }
        EXPECT_EQ(mismatches, 0);
    }
    // Nothing new: the same texture, no upload.
    EXPECT_EQ(text.AtlasTexture(0), texture);
}

}  // namespace
}  // namespace Quillane::Host::Testing
