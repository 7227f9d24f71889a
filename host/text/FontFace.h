#pragma once

#include "host/text/ShapedRun.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Host {

// A glyph's coverage as FreeType rastered it: rows top first, one byte per pixel, and
// where the bitmap sits against the pen (left of it, and its top above the baseline).
struct GlyphBitmap {
    int width = 0;
    int rows = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

// One font file: HarfBuzz shapes with the font's own tables (so advances do not depend
// on hinting) and FreeType rasters the glyphs, lightly hinted.
class FontFace {
public:
    // Throws TextError when the file cannot be opened as a font.
    FontFace(FT_Library library, const std::string& path);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& Path() const { return path_; }
    // The shaping font scaled to pixelSize (positions in 1/64 pixel).
    hb_font_t* Shaper(int pixelSize);
    LineMetrics Metrics(int pixelSize);
    // Whether the font has a glyph of its own for the character.
    bool HasChar(char32_t c) const { return FT_Get_Char_Index(face_, c) != 0; }
    // false when FreeType cannot load or raster the glyph.
    bool Raster(std::uint32_t glyph, int pixelSize, GlyphBitmap& out);

private:
    std::string path_;
    FT_Face face_ = nullptr;
    hb_font_t* shaper_ = nullptr;
    int shaperSize_ = 0;
    int rasterSize_ = 0;
};

}  // namespace Quillane::Host
