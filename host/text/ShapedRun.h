#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillane::Host {

// One glyph as shaped and placed, in pixels from the run's origin on the baseline, y up.
// The quad (x, y) .. (x + width, y + height) shows the atlas rectangle (u0, v0) ..
// (u1, v1) of atlas page `page` (v up, as our textures store rows bottom first). Blank
// glyphs (spaces) have an empty quad and page -1.
struct PlacedGlyph {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float u0 = 0;
    float v0 = 0;
    float u1 = 0;
    float v1 = 0;
    int page = -1;
    // The font the glyph comes from (another than the run's for a character it lacks).
    int font = -1;
    // Where the glyph's pen position is and how far it moves the pen.
    float penX = 0;
    float advance = 0;
    // The first byte of the glyph's characters in the shaped text, and the same place
    // counted in UTF-16 code units (what a typewriter or a caret counts).
    std::uint32_t cluster = 0;
    std::uint32_t utf16 = 0;
};

// Vertical measures of a font at a size, in pixels: ascent above the baseline, descent
// below it (positive), and the distance from one baseline to the next.
struct LineMetrics {
    float ascent = 0;
    float descent = 0;
    float lineHeight = 0;
};

// A shaped piece of text in one font at one size.
struct ShapedRun {
    std::vector<PlacedGlyph> glyphs;
    // The pen's travel over the whole run.
    float advance = 0;
    LineMetrics metrics;
    // The pixel size the run was rastered at (the request, rounded and capped).
    int pixelSize = 0;
    // Whether the text was cut at the glyph cap.
    bool truncated = false;
};

// One line of broken text: the bytes [begin, end) of the text and its glyphs
// [glyphBegin, glyphEnd), the pen position its first glyph starts at, the width of what
// is drawn (trailing spaces not counted), and whether a "\n" ended it.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t glyphBegin = 0;
    std::size_t glyphEnd = 0;
    float startX = 0;
    float width = 0;
    bool hardBreak = false;

    friend bool operator==(const TextLine&, const TextLine&) = default;
};

}  // namespace Quillane::Host
