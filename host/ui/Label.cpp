#include "host/ui/Label.h"

#include "host/text/LineBreaker.h"
#include "host/text/TextService.h"

#include <algorithm>

namespace Quillane::Host {

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text);
    dirty_ = true;
}

void Label::Relayout(float width, float pixelScale) {
    // Tags set the colour; the label's alpha fades all of it.
    const TextStyle base{bold, italic, fontSize, {color.r, color.g, color.b, 1}};
    if (!dirty_ && width == laidWidth_ && pixelScale == laidScale_ && base == laidStyle_ &&
        color.a == laidAlpha_ && richText == laidRich_ && wrap == laidWrap_)
        return;
    dirty_ = false;
    laidWidth_ = width;
    laidScale_ = pixelScale;
    laidStyle_ = base;
    laidAlpha_ = color.a;
    laidRich_ = richText;
    laidWrap_ = wrap;

    TextService& text = TextService::Current();
    RichText::Parse(text_, base, richText, plain_, runs_);
    glyphs_.clear();
    styled_.clear();
    float pen = 0;  // canvas units
    for (const RichText::Run& run : runs_) {
        const FontId font = text.Font({FontRequest::DefaultFamily, run.style.bold, run.style.italic});
        text.Shape(std::string_view(plain_).substr(run.begin, run.end - run.begin), font,
                   run.style.size * pixelScale, shaped_);
        // Glyphs are rastered at screen pixels; the layout works in canvas units.
        const float toCanvas = run.style.size / static_cast<float>(std::max(shaped_.pixelSize, 1));
        for (PlacedGlyph glyph : shaped_.glyphs) {
            glyph.cluster += static_cast<std::uint32_t>(run.begin);
            glyph.x = pen + glyph.x * toCanvas;
            glyph.y *= toCanvas;
            glyph.width *= toCanvas;
            glyph.height *= toCanvas;
            glyph.penX = pen + glyph.penX * toCanvas;
            glyph.advance *= toCanvas;
            glyphs_.push_back(glyph);
            Color c = run.style.color;
            c.a *= color.a;
            styled_.push_back({glyph, c, shaped_.metrics.ascent * toCanvas,
                               shaped_.metrics.lineHeight * toCanvas * lineSpacing, toCanvas});
        }
        pen += shaped_.advance * toCanvas;
    }
    LineBreaker::Break(plain_, glyphs_, wrap ? width : 0, lines_);
}

float Label::PreferredWidth() {
    const bool wrapped = wrap;
    wrap = false;
    Relayout(0, lastPixelScale_);
    float widest = 0;
    for (const TextLine& line : lines_) widest = std::max(widest, line.width);
    wrap = wrapped;
    return widest;
}

float Label::PreferredHeight() {
    float height = 0;
    for (const TextLine& line : lines_) {
        float lineHeight = 0;
        for (std::size_t g = line.glyphBegin; g < line.glyphEnd; ++g)
            lineHeight = std::max(lineHeight, styled_[g].lineHeight);
        if (lineHeight == 0) lineHeight = fontSize * 1.17f * lineSpacing;
        height += lineHeight;
    }
    return height;
}

float Label::CharacterAdvance(std::string_view character) {
    TextService& text = TextService::Current();
    const FontId font = text.Font({FontRequest::DefaultFamily, bold, italic});
    return text.Measure(character, font, fontSize);
}

void Label::Populate(UiGeometry& geometry, const UiRect& rect, float pixelScale) {
    const float unitScale = rect.CanvasScale();
    const float width = rect.Width();
    lastPixelScale_ = pixelScale * unitScale;
    Relayout(width, lastPixelScale_);
    if (lines_.empty()) return;
    TextService& text = TextService::Current();
    const float height = PreferredHeight();
    const Rect& box = rect.LocalRect();
    float top = box.Height();
    if (verticalAlign == TextVerticalAlign::Middle) top = (box.Height() + height) / 2;
    if (verticalAlign == TextVerticalAlign::Bottom) top = height;
    const Rect& bounds = rect.Bounds();
    int page = -1;
    std::shared_ptr<Texture> pageTexture;
    for (const TextLine& line : lines_) {
        float ascent = 0;
        float lineHeight = 0;
        for (std::size_t g = line.glyphBegin; g < line.glyphEnd; ++g) {
            ascent = std::max(ascent, styled_[g].ascent);
            lineHeight = std::max(lineHeight, styled_[g].lineHeight);
        }
        if (lineHeight == 0) lineHeight = fontSize * 1.17f * lineSpacing;
        const float baseline = top - ascent;
        float x = 0;
        if (align == TextAlign::Center) x = (width - line.width) / 2;
        if (align == TextAlign::Right) x = width - line.width;
        for (std::size_t g = line.glyphBegin; g < line.glyphEnd; ++g) {
            const StyledGlyph& s = styled_[g];
            if (s.glyph.page < 0 || s.color.a <= 0) continue;
            if (s.glyph.page != page) {
                page = s.glyph.page;
                pageTexture = text.AtlasTexture(page);
            }
            const float gx = x + s.glyph.x - line.startX;
            const float gy = baseline + s.glyph.y;
            const Rect quad{bounds.x0 + gx * unitScale, bounds.y0 + gy * unitScale,
                            bounds.x0 + (gx + s.glyph.width) * unitScale,
                            bounds.y0 + (gy + s.glyph.height) * unitScale};
            geometry.AddQuad(quad, s.glyph.u0, s.glyph.v0, s.glyph.u1, s.glyph.v1, s.color, pageTexture);
        }
        top -= lineHeight;
    }
}

}  // namespace Quillane::Host
