/*
 * Turns UTF-8 text into placed glyphs, opening fonts, caching rastered glyphs and filling the
 * atlas on the way. Shaping caps the text, cuts it into pieces that each use one font, and runs
 * HarfBuzz on each piece while a shared pen carries the position forward. Measuring and line
 * breaking shape again into one scratch run. Font ids are indexes into the list of open faces,
 * which grows but is not reordered while the service lives. The HarfBuzz buffer and the scratch
 * run are shared, so calls must not overlap.
 */
#include "host/text/TextService.h"

#include "host/Context.h"
#include "host/Log.h"
#include "host/Utf16.h"
#include "host/graphics/Graphics.h"
#include "host/text/FontFace.h"
#include "host/text/FontLookup.h"
#include "host/text/LineBreaker.h"
#include "host/text/TextError.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Host {
namespace {

// Where Debian's fonts-dejavu-core puts the default face, for a fontconfig that finds
// nothing.
constexpr const char* DefaultFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The glyph takes bits 0 to 31, pixelSize bits 32 to 40 and the font the bits from 41 up. A
// pixelSize of 512 or more would spill into the font's bits and mix up cache entries.
std::uint64_t GlyphKey(FontId font, std::uint32_t glyph, int pixelSize) {
    return (static_cast<std::uint64_t>(font) << 41) | (static_cast<std::uint64_t>(pixelSize) << 32) | glyph;
}

// The bytes of the first MaxGlyphs characters.
std::size_t CappedLength(std::string_view utf8) {
    // A character takes at least one byte, so a text this short cannot pass the cap and needs no
    // decoding. Longer ones are walked by whole characters, so the cut does not fall inside one.
    if (utf8.size() <= TextService::MaxGlyphs) return utf8.size();
    std::size_t i = 0;
    for (std::size_t n = 0; n < TextService::MaxGlyphs && i < utf8.size(); ++n) NextCodePoint(utf8, i);
    return i;
}

}  // namespace

TextService::TextService() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw TextError("FreeType cannot start");
    library_ = library;
    buffer_ = hb_buffer_create();
}

TextService::~TextService() {
    // The faces go first: FT_Done_FreeType also frees the faces still open in the library, and a
    // FontFace must not outlive its own.
    faces_.clear();
    hb_buffer_destroy(buffer_);
    FT_Done_FreeType(library_);
}

TextService& TextService::Current() {
    return Context::Current().Get<TextService>();
}

FontId TextService::Font(const FontRequest& request) {
    for (const auto& [known, id] : requests_)
        if (known == request) return id;
    const std::string found = FindFontFile(request).value_or(DefaultFontFile);
    FontId id = -1;
    // The matched file is tried first, then the default one. Only a failure of the default file
    // leaves the loop by an exception, so id is set once the loop is over; a failed request is not
    // remembered and is tried afresh next time.
    for (const std::string& path : {found, std::string(DefaultFontFile)}) {
        // Requests that lead to the same file share one face and one id.
        for (std::size_t i = 0; i < faces_.size() && id < 0; ++i)
            if (faces_[i]->Path() == path) id = static_cast<FontId>(i);
        if (id >= 0) break;
        try {
            faces_.push_back(std::make_unique<FontFace>(library_, path));
            id = static_cast<FontId>(faces_.size() - 1);
            break;
        } catch (const TextError& error) {
            if (path == DefaultFontFile) throw;
            Log::Warning(std::string(error.what()) + "; using the default font");
        }
    }
    requests_.emplace_back(request, id);
    return id;
}

const std::string& TextService::FontPath(FontId font) const {
    return faces_.at(static_cast<std::size_t>(font))->Path();
}

int TextService::PixelSize(float size) {
    // Written as a negation so that NaN gives 1 too. The cap is applied before rounding, which
    // keeps huge sizes within what an int holds; below the cap, 12.4 gives 12 and 13.5 gives 14.
    if (!(size >= 1.0f)) return 1;
    return static_cast<int>(std::lround(std::min(size, static_cast<float>(MaxPixelSize))));
}

const TextService::CachedGlyph& TextService::Glyph(FontId font, std::uint32_t glyph, int pixelSize) {
    const std::uint64_t key = GlyphKey(font, glyph, pixelSize);
    if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second;
    CachedGlyph cached;
    GlyphBitmap bitmap;
    if (faces_[static_cast<std::size_t>(font)]->Raster(glyph, pixelSize, bitmap) && bitmap.width > 0 &&
        bitmap.rows > 0) {
        if (auto slot = atlas_.Add(bitmap.width, bitmap.rows, bitmap.coverage.data())) {
            cached = {slot->page, slot->x, slot->y, bitmap.width, bitmap.rows, bitmap.left, bitmap.top};
        } else if (!atlasFullLogged_) {
            Log::Warning("The glyph atlas is full; further glyphs are drawn blank");
            atlasFullLogged_ = true;
        }
    }
    // Glyphs that failed to raster, have no pixels or found no room are cached as well, so each is
    // tried once; one turned away by a full atlas stays blank even at later calls.
    return glyphs_.emplace(key, cached).first->second;
}

bool TextService::StaysWithPrevious(char32_t c) {
    // Marks, joiners and variation selectors belong to the character before them.
    if (c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF))
        return true;
    const hb_unicode_general_category_t category =
        hb_unicode_general_category(hb_unicode_funcs_get_default(), c);
    return category == HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK ||
           category == HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK;
}

bool TextService::Drawable(char32_t c) {
    // No font is asked for what has no letter of its own: unassigned, private or broken
    // code points, controls and format marks.
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
        case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
        case HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE:
        case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
        case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
        case HB_UNICODE_GENERAL_CATEGORY_FORMAT: return false;
        // U+FFFD is classed as a symbol, so the cases above let it through and it needs a test of
        // its own.
        default: return c != 0xFFFD;
    }
}

// Picks the font for one character, cheapest test first: the piece's font for a mark, the
// requested font, the fallbacks in the order they were opened, and last a fontconfig search.
// previous is -1 at the start of a text. When nothing has the character the requested font is
// returned, and its missing-glyph shape stands in.
FontId TextService::FontFor(FontId font, char32_t c, FontId previous) {
    if (previous >= 0 && StaysWithPrevious(c)) return previous;
    if (c < 0x20 || faces_[static_cast<std::size_t>(font)]->HasChar(c)) return font;
    for (const FontId fallback : fallbacks_)
        if (faces_[static_cast<std::size_t>(fallback)]->HasChar(c)) return fallback;
    // Tested after the open fonts, so a character marked as lacking is still found once a later
    // fallback has it.
    if (lacking_.contains(c) || !Drawable(c)) return font;
    // Asked once per character no open font has: a text in another script opens the
    // font that has it, and its other characters are found in that font from then on.
    FontId found = -1;
    if (const auto path = FindFontFileFor(c, FontRequest{})) {
        // The file may already be open through Font, in which case its face is reused.
        for (std::size_t i = 0; i < faces_.size() && found < 0; ++i)
            if (faces_[i]->Path() == *path) found = static_cast<FontId>(i);
        if (found < 0) {
            try {
                faces_.push_back(std::make_unique<FontFace>(library_, *path));
                found = static_cast<FontId>(faces_.size() - 1);
            } catch (const TextError& error) {
                Log::Warning(error.what());
            }
        }
    }
    // The opened face is asked again, since the lookup's answer does not count unless FreeType
    // finds the character too.
    if (found < 0 || found == font || !faces_[static_cast<std::size_t>(found)]->HasChar(c)) {
        lacking_.insert(c);
        return font;
    }
    if (std::find(fallbacks_.begin(), fallbacks_.end(), found) == fallbacks_.end())
        fallbacks_.push_back(found);
    return found;
}

void TextService::Shape(std::string_view utf8, FontId font, float size, ShapedRun& out) {
    out.glyphs.clear();
    out.advance = 0;
    out.pixelSize = PixelSize(size);
    FontFace& face = *faces_.at(static_cast<std::size_t>(font));
    // Set before the empty check, so an empty text still has a line height.
    out.metrics = face.Metrics(out.pixelSize);
    const std::size_t length = CappedLength(utf8);
    out.truncated = length < utf8.size();
    if (length == 0) return;

    // Pieces of one font each: the font's own characters, and those it lacks from a
    // font that has them.
    const std::string_view text = utf8.substr(0, length);
    Pen pen;
    std::size_t begin = 0;
    FontId pieceFont = -1;
    // If the font lacks only the middle character of "ab漢c", the pieces are the bytes [0, 2), [2,
    // 5) and [5, 6). A mark keeps the font of the piece before it, so it is shaped together with
    // its base.
    for (std::size_t i = 0; i < length;) {
        const std::size_t at = i;
        const FontId wanted = FontFor(font, NextCodePoint(text, i), pieceFont);
        if (wanted == pieceFont) continue;
        if (pieceFont >= 0) ShapePiece(text, begin, at, pieceFont, out, pen);
        begin = at;
        pieceFont = wanted;
    }
    // The loop shapes a piece only when the font changes, so the last one is left over. The text
    // is not empty here, so pieceFont is a real id.
    ShapePiece(text, begin, length, pieceFont, out, pen);
    out.advance = pen.x;
}

void TextService::ShapePiece(std::string_view text, std::size_t begin, std::size_t end, FontId font,
                             ShapedRun& out, Pen& pen) {
    FontFace& face = *faces_[static_cast<std::size_t>(font)];
    // A line holds the tallest of its fonts.
    const LineMetrics metrics = face.Metrics(out.pixelSize);
    out.metrics.ascent = std::max(out.metrics.ascent, metrics.ascent);
    out.metrics.descent = std::max(out.metrics.descent, metrics.descent);
    out.metrics.lineHeight = std::max(out.metrics.lineHeight, metrics.lineHeight);
    hb_buffer_clear_contents(buffer_);
    // The whole text goes in as context, so clusters stay bytes of the whole text.
    hb_buffer_add_utf8(buffer_, text.data(), static_cast<int>(text.size()), static_cast<unsigned int>(begin),
                       static_cast<int>(end - begin));
    // Clearing the buffer also dropped the direction and script, and hb_shape needs a direction,
    // so they are guessed anew for each piece.
    hb_buffer_guess_segment_properties(buffer_);
    hb_shape(face.Shaper(out.pixelSize), buffer_, nullptr, 0);
    unsigned int count = 0;
    // Both arrays belong to buffer_ and hold until it changes, so nothing in the loop below may
    // shape. After shaping, codepoint holds a glyph index, not a character.
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer_, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer_, nullptr);

    const float inversePage = 1.0f / static_cast<float>(GlyphAtlas::PageSize);
    for (unsigned int i = 0; i < count; ++i) {
        PlacedGlyph placed;
        placed.cluster = infos[i].cluster;
        placed.font = font;
        // Clusters rise through a left-to-right text; count on from the last one.
        if (placed.cluster < pen.countedTo) pen.countedTo = pen.units = 0;
        // Only the bytes since the last cluster are counted. In "aéb" the clusters are 0, 1 and 3
        // and give 0, 1 and 2. The reset above also keeps the unsigned difference from wrapping
        // when a cluster goes back.
        pen.units += Utf16Length(text.substr(pen.countedTo, placed.cluster - pen.countedTo));
        pen.countedTo = placed.cluster;
        placed.utf16 = static_cast<std::uint32_t>(pen.units);
        placed.penX = pen.x;
        placed.advance = static_cast<float>(positions[i].x_advance) / 64.0f;
        const CachedGlyph& glyph = Glyph(font, infos[i].codepoint, out.pixelSize);
        if (glyph.page >= 0) {
            placed.x =
                pen.x + static_cast<float>(positions[i].x_offset) / 64.0f + static_cast<float>(glyph.left);
            // The quad starts at the bitmap's bottom edge: top 9 with 12 rows gives -3, three
            // pixels below the baseline.
            placed.y = static_cast<float>(positions[i].y_offset) / 64.0f +
                       static_cast<float>(glyph.top - glyph.rows);
            placed.width = static_cast<float>(glyph.width);
            placed.height = static_cast<float>(glyph.rows);
            // On a 1024 texel page, x = 256 and width 16 give u0 = 0.25 and u1 = 0.265625.
            placed.u0 = static_cast<float>(glyph.x) * inversePage;
            placed.v0 = static_cast<float>(glyph.y) * inversePage;
            placed.u1 = static_cast<float>(glyph.x + glyph.width) * inversePage;
            placed.v1 = static_cast<float>(glyph.y + glyph.rows) * inversePage;
            placed.page = glyph.page;
        } else {
            // A blank glyph stays in the run with its cluster and advance, which the line breaker
            // needs to see spaces.
            placed.x = pen.x;
        }
        pen.x += placed.advance;
        out.glyphs.push_back(placed);
    }
}

ShapedRun TextService::Shape(std::string_view utf8, FontId font, float size) {
    ShapedRun run;
    Shape(utf8, font, size, run);
    return run;
}

// The pen does not go back at "\n", so this is the length of the text laid out as one line.
float TextService::Measure(std::string_view utf8, FontId font, float size) {
    Shape(utf8, font, size, scratch_);
    return scratch_.advance;
}

// The font's own measures only; a shaped run may be taller when a fallback font took part.
LineMetrics TextService::Metrics(FontId font, float size) {
    return faces_.at(static_cast<std::size_t>(font))->Metrics(PixelSize(size));
}

std::vector<TextLine> TextService::BreakLines(std::string_view utf8, FontId font, float size,
                                              float maxWidth) {
    // The glyph ranges in the result refer to this scratch run, so a caller that draws them must
    // shape the same text, font and size itself.
    Shape(utf8, font, size, scratch_);
    std::vector<TextLine> lines;
    LineBreaker::Break(utf8.substr(0, utf8.size()), scratch_.glyphs, maxWidth, lines);
    return lines;
}

std::shared_ptr<Texture2D> TextService::AtlasTexture(int page) {
    Graphics* graphics = Graphics::Current();
    // A page exists only once a glyph was put on it, so shaping has to come before asking for its
    // texture.
    if (!graphics || page < 0 || page >= atlas_.Pages()) return nullptr;
    return atlas_.PageTexture(page, graphics->SharedDevice());
}

}  // namespace Quillane::Host
