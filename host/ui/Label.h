#pragma once

#include "host/text/ShapedRun.h"
#include "host/ui/Graphic.h"
#include "host/ui/RichText.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Host {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };

// Text in a widget's rectangle: rich text (see RichText), broken into lines at the
// rectangle's width (LineBreaker's rule, so no-break spaces hold), aligned, drawn from
// the host's text service at the size it appears on screen. The layout is kept until the
// text, style, width or scale changes.
class Label : public Graphic {
public:
    void SetText(std::string_view text);
    const std::string& GetText() const { return text_; }

    float fontSize = 24;
    bool bold = false;
    bool italic = false;
    bool richText = true;
    bool wrap = true;
    TextAlign align = TextAlign::Left;
    TextVerticalAlign verticalAlign = TextVerticalAlign::Top;
    float lineSpacing = 1;

    // The width of the text on one line (its longest hard line), in canvas units.
    float PreferredWidth();
    // The height the text takes at the rectangle's last width.
    float PreferredHeight();
    // How far the pen moves over one character at the label's size and style.
    float CharacterAdvance(std::string_view character);
    // The lines of the last layout (byte ranges of the text without tags).
    const std::vector<TextLine>& Lines() const { return lines_; }
    const std::string& PlainText() const { return plain_; }

    void Populate(UiGeometry& geometry, const UiRect& rect, float pixelScale) override;

private:
    struct StyledGlyph {
        PlacedGlyph glyph;
        Color color;
        float ascent = 0;
        float lineHeight = 0;
        float scale = 1;  // canvas units per raster pixel
    };

    // Shapes and breaks the text for width (canvas units; 0 = no breaking).
    void Relayout(float width, float pixelScale);

    std::string text_;
    std::string plain_;
    std::vector<RichText::Run> runs_;
    ShapedRun shaped_;
    std::vector<PlacedGlyph> glyphs_;
    std::vector<StyledGlyph> styled_;
    std::vector<TextLine> lines_;
    // What the layout was made for.
    bool dirty_ = true;
    float laidWidth_ = -1;
    float laidScale_ = 0;
    TextStyle laidStyle_;
    float laidAlpha_ = 1;
    bool laidRich_ = true;
    bool laidWrap_ = true;
    float lastPixelScale_ = 1;
};

}  // namespace Quillane::Host
