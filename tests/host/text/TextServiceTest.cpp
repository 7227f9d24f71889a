/*
 * Checks text shaping against real fonts: font lookup, glyph positions, the atlas, size limits,
 * the glyph cache, line breaking and fallback fonts. The fixture opens a context, takes the
 * current TextService from it and asks for the default font, and the tests shape short strings
 * with these. Results are compared with sums of advances or with loose pixel ranges, so they hold
 * without exact font measurements. The default family has to resolve to DejaVu Sans, and the
 * fallback cases need installed fonts with Chinese, kana and Korean letters.
 */
#include "host/ScopedContext.h"
#include "host/text/TextService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

class TextServiceTest : public ::testing::Test {
protected:
    // Members are initialised in the order they are declared: the context has to exist before
    // Current is asked, and the service before its default font.
    ScopedContext context;
    TextService& text = TextService::Current();
    FontId font = text.DefaultFont();
};

TEST_F(TextServiceTest, FontconfigFindsTheStyledFacesOfTheDefaultFamily) {
    const FontId bold = text.Font({FontRequest::DefaultFamily, true, false});
    const FontId italic = text.Font({FontRequest::DefaultFamily, false, true});
    EXPECT_NE(text.FontPath(font).find("DejaVuSans"), std::string::npos);
    EXPECT_NE(bold, font);
    EXPECT_NE(italic, font);
    EXPECT_NE(bold, italic);
    // Asking again with an equal request must give the same id, so ids can be compared to tell
    // whether two glyphs share a font.
    EXPECT_EQ(text.Font({FontRequest::DefaultFamily, true, false}), bold);
    // A family nobody has still draws.
    EXPECT_GE(text.Font({"No Such Family Anywhere", false, false}), 0);
}

TEST_F(TextServiceTest, GlyphsKnowTheirBytesAndUtf16Units) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::uint32_t> clusters;
        std::vector<std::uint32_t> units;
    };
    // Clusters count bytes and units count UTF-16 code units, both from the start of the text. In
    // the last case the emoji takes four bytes and two units, so "b" is at byte 1 + 4 = 5 and at
    // unit 1 + 2 = 3.
    const std::vector<Case> cases = {
        {"ASCII", "abc", {0, 1, 2}, {0, 1, 2}},
        {"two-byte letters", "\xC3\xA9t\xC3\xA9", {0, 2, 3}, {0, 1, 2}},
        {"a pair beyond the basic plane counts 2",
         "a\xF0\x9F\x98\x80"
         "b",
         {0, 1, 5},
         {0, 1, 3}},
    };
    for (const Case& c : cases) {
        const ShapedRun run = text.Shape(c.text, font, 20);
        std::vector<std::uint32_t> clusters, units;
        for (const PlacedGlyph& glyph : run.glyphs) {
            clusters.push_back(glyph.cluster);
            units.push_back(glyph.utf16);
        }
        EXPECT_EQ(clusters, c.clusters) << c.name;
        EXPECT_EQ(units, c.units) << c.name;
    }
}

TEST_F(TextServiceTest, PensAdvanceAlongTheRunAndQuadsSitOnTheBaseline) {
    const ShapedRun run = text.Shape("Hx y", font, 32);
    ASSERT_EQ(run.glyphs.size(), 4u);
    // Adds up the advances by hand: each pen must equal the sum before it, and the total must
    // match both the run's advance and what Measure returns for the same text.
    float pen = 0;
    for (const PlacedGlyph& glyph : run.glyphs) {
        EXPECT_FLOAT_EQ(glyph.penX, pen);
        EXPECT_GT(glyph.advance, 0);
        pen += glyph.advance;
    }
    EXPECT_FLOAT_EQ(run.advance, pen);
    EXPECT_FLOAT_EQ(text.Measure("Hx y", font, 32), pen);
    const PlacedGlyph& h = run.glyphs[0];
    // "H" stands on the baseline, about three quarters of the size tall.
    EXPECT_NEAR(h.y, 0, 1);
    EXPECT_NEAR(h.height, 0.73f * 32, 3);
    EXPECT_GE(h.page, 0);
    // The space draws nothing; "y" reaches below the baseline.
    EXPECT_EQ(run.glyphs[2].page, -1);
    // A glyph's y is the bottom of its quad measured upwards from the baseline, so a descender
    // gives a negative value, while metrics.descent is a positive distance.
    EXPECT_LT(run.glyphs[3].y, -3);
    EXPECT_GT(run.metrics.ascent, 20);
    EXPECT_GT(run.metrics.descent, 4);
    EXPECT_GE(run.metrics.lineHeight, run.metrics.ascent + run.metrics.descent);
}

TEST_F(TextServiceTest, AtlasHoldsEachGlyphsCoverageUnderItsUvs) {
    const ShapedRun run = text.Shape("H", font, 40);
    const PlacedGlyph& h = run.glyphs.at(0);
    const auto& pixels = text.Atlas().PagePixels(h.page);
    const int size = GlyphAtlas::PageSize;
    // Reads the alpha byte under a texture coordinate. Pixels are four bytes each in rows of
    // PageSize, alpha last: x = 2, y = 1 is at (PageSize + 2) * 4 + 3.
    auto alphaAt = [&](float u, float v) {
        const int x = static_cast<int>(u * size);
        const int y = static_cast<int>(v * size);
        return pixels[(static_cast<std::size_t>(y) * size + static_cast<std::size_t>(x)) * 4 + 3];
    };
    // The left stem of "H" covers the lower left corner of its box; the middle of the
    // top edge is the gap between the stems.
    const float du = (h.u1 - h.u0) / h.width;
    const float dv = (h.v1 - h.v0) / h.height;
    EXPECT_GT(alphaAt(h.u0 + 1.5f * du, h.v0 + 1.5f * dv), 200);
    EXPECT_LT(alphaAt((h.u0 + h.u1) / 2, h.v1 - 1.5f * dv), 30);
    // Padding around the glyph stays clear.
    EXPECT_EQ(alphaAt(h.u1 + 0.5f * du, h.v0 + 1.5f * dv), 0);
}

TEST_F(TextServiceTest, SizesAreRoundedAndCapped) {
    struct Case {
        float size;
        int pixels;
    };
    // Zero, negative and NaN sizes all become 1, so there is no empty raster size, and a half
    // rounds up: 12.5 gives 13. Infinity ends at the cap like any other large size.
    for (const Case c : {Case{0, 1}, Case{-5, 1}, Case{NAN, 1}, Case{12.4f, 12}, Case{12.5f, 13},
                         Case{1000, TextService::MaxPixelSize}, Case{INFINITY, TextService::MaxPixelSize}})
        EXPECT_EQ(TextService::PixelSize(c.size), c.pixels) << c.size;
    EXPECT_EQ(text.Shape("a", font, 100000).pixelSize, TextService::MaxPixelSize);
}

TEST_F(TextServiceTest, LongTextIsCutAtTheGlyphCap) {
    const std::string longText(TextService::MaxGlyphs + 100, 'a');
    const ShapedRun run = text.Shape(longText, font, 10);
    // The run stops at exactly MaxGlyphs, dropping the last 100 letters, and the flag is how a
    // caller learns of it.
    EXPECT_EQ(run.glyphs.size(), TextService::MaxGlyphs);
    EXPECT_TRUE(run.truncated);
    EXPECT_FALSE(text.Shape("aaa", font, 10).truncated);
}

TEST_F(TextServiceTest, GlyphsAreRasteredOncePerSize) {
    text.Shape("abc", font, 20);
    // The count is taken after the first shaping, so the test compares growth and does not depend
    // on what the cache held before. The same letters in another order add nothing; one pixel size
    // more adds three new entries.
    const std::size_t cached = text.CachedGlyphs();
    ShapedRun run;
    text.Shape("cab", font, 20, run);
    EXPECT_EQ(text.CachedGlyphs(), cached);
    text.Shape("abc", font, 21, run);
    EXPECT_EQ(text.CachedGlyphs(), cached + 3);
}

TEST_F(TextServiceTest, BreakLinesUsesTheFontsAdvances) {
    const float word = text.Measure("word", font, 20);
    const float space = text.Measure(" ", font, 20);
    // Room for two words and the space between them, with one pixel to spare against rounding. The
    // first line is "word word " with its trailing space, ten bytes, so the second begins at 10,
    // and its width leaves that space out.
    const auto lines = text.BreakLines("word word word", font, 20, 2 * word + space + 1);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].begin, 0u);
    EXPECT_EQ(lines[1].begin, 10u);
    EXPECT_NEAR(lines[0].width, 2 * word + space, 0.01f);
}

TEST_F(TextServiceTest, CharactersTheFontLacksComeFromAFontThatHasThem) {
    struct Case {
        const char* name;
        std::string text;
        std::string fromTheFont;  // one mark a glyph: 'f' the font's own, 'x' another's
    };
    // The marks follow the glyphs one by one. "Mi " comes from the font, the two Chinese letters
    // from another, and "!" returns to the font, which gives "fffxxf". Characters that no font is
    // expected to have keep the requested font and still give one glyph.
    const std::vector<Case> cases = {
        {"Chinese", "\xE6\xB1\x89\xE5\xAD\x97", "xx"},                               // 汉字
        {"Japanese kana", "\xE3\x81\xB2\xE3\x82\xAB", "xx"},                         // ひカ
        {"Korean", "\xED\x95\x9C\xEA\xB8\x80", "xx"},                                // 한글
        {"mixed with Latin", "Mi \xE4\xBD\xA0\xE5\xA5\xBD!", "fffxxf"},              // Mi 你好!
        {"a private character stays a box of the font", "a\xF4\x8F\xBF\xBD", "ff"},  // U+10FFFD
        {"an unassigned one too", "a\xCD\xB8", "ff"},                                // U+0378
        {"a broken byte too", "a\xFF", "ff"},
    };
    for (const Case& c : cases) {
        const ShapedRun run = text.Shape(c.text, font, 24);
        std::string marks;
        std::uint32_t lastCluster = 0;
        for (const PlacedGlyph& glyph : run.glyphs) {
            marks += glyph.font == font ? 'f' : 'x';
            EXPECT_GE(glyph.cluster, lastCluster) << c.name << ": clusters stay in text order";
            lastCluster = glyph.cluster;
            if (glyph.font != font) {
                EXPECT_GE(glyph.page, 0) << c.name << ": drawn";
                EXPECT_GT(glyph.advance, 10) << c.name << ": a full-width letter";
                EXPECT_EQ(text.FontPath(glyph.font).find("DejaVu"), std::string::npos) << c.name;
            }
        }
        EXPECT_EQ(marks, c.fromTheFont) << c.name;
        // The pens run on across the pieces.
        float pen = 0;
        // A piece from another font must start where the piece before it ended; if its pens began
        // again at 0, the letters would be drawn over each other.
        for (const PlacedGlyph& glyph : run.glyphs) {
            EXPECT_FLOAT_EQ(glyph.penX, pen) << c.name;
            pen += glyph.advance;
        }
        EXPECT_FLOAT_EQ(run.advance, pen) << c.name;
    }
}

}  // namespace
}  // namespace Quillane::Host
