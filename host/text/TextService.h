#pragma once

#include "host/graphics/GraphicsDevice.h"
#include "host/graphics/Texture2D.h"
#include "host/text/FontRequest.h"
#include "host/text/GlyphAtlas.h"
#include "host/text/ShapedRun.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

struct FT_LibraryRec_;
struct hb_buffer_t;

namespace Quillane::Host {

class FontFace;

// The one text stack of the host: fontconfig finds fonts, HarfBuzz shapes UTF-8 into
// positioned glyphs (a character the font lacks comes from an installed font that has it,
// so Chinese, Japanese or Korean in a Latin font draw as their letters, not boxes), FreeType rasters each
// glyph once per size into the glyph atlas, whose pages are textures on the current graphics device. Shaping
// a text whose glyphs are cached allocates nothing when the caller reuses its run.
//
// Sizes are pixels, rounded and capped at MaxPixelSize; a text is shaped up to
// MaxGlyphs characters (the run says when it was cut).
class TextService {
public:
    static constexpr int MaxPixelSize = 256;
    static constexpr std::size_t MaxGlyphs = 8192;

    TextService();
    ~TextService();
    TextService(const TextService&) = delete;
    TextService& operator=(const TextService&) = delete;

    // The context's service, made on first use.
    static TextService& Current();

    // Opens the font fontconfig matches (each file once). Throws TextError when neither
    // it nor the default family can be opened.
    FontId Font(const FontRequest& request);
    FontId DefaultFont() { return Font(FontRequest{}); }
    // The file behind a font.
    const std::string& FontPath(FontId font) const;

    // The raster size a requested size is drawn at: rounded, at least 1, capped.
    static int PixelSize(float size);

    // Shapes utf8 into out, reusing out's storage.
    void Shape(std::string_view utf8, FontId font, float size, ShapedRun& out);
    ShapedRun Shape(std::string_view utf8, FontId font, float size);
    // The pen's travel over utf8 on one line.
    float Measure(std::string_view utf8, FontId font, float size);
    LineMetrics Metrics(FontId font, float size);
    // utf8 broken into lines of at most maxWidth pixels (LineBreaker's rule).
    std::vector<TextLine> BreakLines(std::string_view utf8, FontId font, float size, float maxWidth);

    // An atlas page as a texture on the current graphics' device (nullptr without
    // graphics), uploaded first when glyphs were added to it.
    std::shared_ptr<Texture2D> AtlasTexture(int page);
    const GlyphAtlas& Atlas() const { return atlas_; }
    std::size_t CachedGlyphs() const { return glyphs_.size(); }

private:
    struct CachedGlyph {
        int page = -1;
        int x = 0;
        int y = 0;
        int width = 0;
        int rows = 0;
        int left = 0;
        int top = 0;
    };

    // Where the next piece of a run starts, and how far the UTF-16 count has come.
    struct Pen {
        float x = 0;
        std::size_t countedTo = 0;
        std::size_t units = 0;
    };

    const CachedGlyph& Glyph(FontId font, std::uint32_t glyph, int pixelSize);
    static bool StaysWithPrevious(char32_t c);
    static bool Drawable(char32_t c);
    // The font to draw c in: font when it has it, else a fallback that has it (font again
    // when none has). previous is the font of the character before (-1 at the start).
    FontId FontFor(FontId font, char32_t c, FontId previous);
    void ShapePiece(std::string_view text, std::size_t begin, std::size_t end, FontId font, ShapedRun& out,
                    Pen& pen);

    FT_LibraryRec_* library_ = nullptr;
    hb_buffer_t* buffer_ = nullptr;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::vector<std::pair<FontRequest, FontId>> requests_;
    // Fonts opened for characters others lack, in the order they were needed, and the
    // characters no installed font has.
    std::vector<FontId> fallbacks_;
    std::unordered_set<char32_t> lacking_;
    std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
    GlyphAtlas atlas_;
    ShapedRun scratch_;
    bool atlasFullLogged_ = false;
};

}  // namespace Quillane::Host
