/*
 * Opens one font file twice, with HarfBuzz for shaping and line metrics and with FreeType for
 * glyph bitmaps. The two sides remember their current pixel size separately and change it only
 * when a call asks for another.
 */
#include "host/text/FontFace.h"

#include "host/text/TextError.h"

#include <algorithm>
#include <cstring>

namespace Quillane::Host {

// The library must outlive this object, whose destructor still calls FT_Done_Face.
FontFace::FontFace(FT_Library library, const std::string& path) : path_(path) {
    if (FT_New_Face(library, path.c_str(), 0, &face_) != 0) {
        face_ = nullptr;
        throw TextError("cannot open the font " + path);
    }
    hb_blob_t* blob = hb_blob_create_from_file_or_fail(path.c_str());
    if (!blob) {
        // A constructor that throws doesn't run the destructor, so the FreeType face is released
        // by hand.
        FT_Done_Face(face_);
        throw TextError("cannot read the font " + path);
    }
    hb_face_t* face = hb_face_create(blob, 0);
    // HarfBuzz objects are reference counted: the face keeps the blob and the font keeps the face,
    // so just our own references are dropped.
    hb_blob_destroy(blob);
    shaper_ = hb_font_create(face);
    hb_face_destroy(face);
}

FontFace::~FontFace() {
    hb_font_destroy(shaper_);
    FT_Done_Face(face_);
}

// One font object serves all sizes, so asking for another size also rescales the pointer returned
// earlier.
hb_font_t* FontFace::Shaper(int pixelSize) {
    if (pixelSize != shaperSize_) {
        // Scaled to 1/64 pixel: at size 20 the scale is 1280, and an ascender of 1216 reads as 19
        // pixels.
        hb_font_set_scale(shaper_, pixelSize * 64, pixelSize * 64);
        shaperSize_ = pixelSize;
    }
    return shaper_;
}

LineMetrics FontFace::Metrics(int pixelSize) {
    hb_font_extents_t extents{};
    hb_font_get_h_extents(Shaper(pixelSize), &extents);
    LineMetrics metrics;
    metrics.ascent = static_cast<float>(extents.ascender) / 64.0f;
    // The descender is normally negative, below the baseline; the sign is turned so that descent
    // adds to the line height.
    metrics.descent = static_cast<float>(-extents.descender) / 64.0f;
    metrics.lineHeight = metrics.ascent + metrics.descent + static_cast<float>(extents.line_gap) / 64.0f;
    return metrics;
}

bool FontFace::Raster(std::uint32_t glyph, int pixelSize, GlyphBitmap& out) {
    if (pixelSize != rasterSize_) {
        if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
        // Recorded after success, so a failed size is tried again next time.
        rasterSize_ = pixelSize;
    }
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
    const FT_GlyphSlot slot = face_->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    // A glyph without ink, such as a space, passes with width 0 and empty coverage.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.width > 0) return false;
    out.width = static_cast<int>(bitmap.width);
    out.rows = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.rows));
    for (int row = 0; row < out.rows; ++row) {
        // Source rows are pitch bytes apart, output rows are packed: with width 5 and pitch 8, row
        // 2 is copied from byte 16 to byte 10.
        const unsigned char* source = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::memcpy(out.coverage.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(out.width),
                    source, static_cast<std::size_t>(out.width));
    }
    return true;
}

}  // namespace Quillane::Host
