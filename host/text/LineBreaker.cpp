/*
 * Splits one long row of shaped glyphs into lines in a single forward pass. The pass remembers the
 * latest place a break is allowed and the drawn width in front of it. When a drawn glyph passes
 * the limit, the line closes at that place and the glyphs already seen behind it are measured
 * again as the start of the next line. Glyph positions stay as they are; each line carries the pen
 * position to subtract.
 */
#include "host/text/LineBreaker.h"

#include "host/Utf16.h"

#include <algorithm>

namespace Quillane::Host {
namespace {

// Characters that take no width at the end of a line.
bool IsBlank(char32_t c) {
    return LineBreaker::IsBreakingSpace(c) || c == U'\r';
}

bool AllowsBreakBetween(char32_t before, char32_t after) {
    // A run of spaces stays whole on the line it follows, so the break falls after its last space.
    if (IsBlank(after)) return false;
    if (LineBreaker::IsBreakingSpace(before)) return true;
    if (before == U'-') return true;
    return LineBreaker::IsIdeograph(before) || LineBreaker::IsIdeograph(after);
}

}  // namespace

bool LineBreaker::IsBreakingSpace(char32_t c) {
    // The ranges step over U+2007, which is a no-break space.
    return c == U' ' || c == U'\t' || c == U'\u3000' || c == U'\u200B' ||
           (c >= U'\u2000' && c <= U'\u2006') || (c >= U'\u2008' && c <= U'\u200A') || c == U'\u205F';
}

bool LineBreaker::IsIdeograph(char32_t c) {
    // Kana and Hangul syllables are included, so a break is allowed beside them too.
    return (c >= 0x2E80 && c <= 0x2FFF) || (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF);
}

void LineBreaker::Break(std::string_view text, std::span<const PlacedGlyph> glyphs, float maxWidth,
                        std::vector<TextLine>& out) {
    out.clear();
    const std::size_t count = glyphs.size();
    auto charAt = [&](std::size_t g) {
        std::size_t i = glyphs[g].cluster;
        return i < text.size() ? NextCodePoint(text, i) : U' ';
    };
    // The right edge of the drawn glyphs in [from, to) against a line starting at startX.
    auto contentWidth = [&](std::size_t from, std::size_t to, float startX) {
        float right = 0;
        for (std::size_t k = from; k < to; ++k)
            if (!IsBlank(charAt(k))) right = std::max(right, glyphs[k].penX + glyphs[k].advance - startX);
        return right;
    };

    TextLine line;
    bool started = false;
    float right = 0;
    // The latest place the line may break before, and the width in front of it.
    std::size_t breakAt = 0;
    float breakWidth = 0;
    char32_t previous = U'\n';

    auto finish = [&](std::size_t endByte, std::size_t glyphEnd, float width, bool hard) {
        line.end = endByte;
        line.glyphEnd = glyphEnd;
        line.width = width;
        line.hardBreak = hard;
        out.push_back(line);
    };
    auto restartAt = [&](std::size_t g) {
        line = TextLine{};
        line.begin = glyphs[g].cluster;
        line.glyphBegin = g;
        line.startX = glyphs[g].penX;
        started = true;
        breakAt = 0;
    };

    for (std::size_t g = 0; g < count; ++g) {
        const PlacedGlyph& glyph = glyphs[g];
        const bool newCluster = g == 0 || glyph.cluster != glyphs[g - 1].cluster;
        const char32_t c = charAt(g);
        if (newCluster && c == U'\n') {
            std::size_t glyphEnd = g;
            std::size_t endByte = glyph.cluster;
            // For "a\r\nb" with one glyph per character, the line ends at byte 1 and glyph 1, and
            // the next begins at byte 3 and glyph 3.
            if (previous == U'\r' && glyphEnd > line.glyphBegin) {
                --glyphEnd;
                endByte = glyphs[glyphEnd].cluster;
            }
            finish(endByte, glyphEnd, right, true);
            line = TextLine{};
            line.begin = glyph.cluster + 1;
            line.glyphBegin = g + 1;
            started = false;
            breakAt = 0;
            right = 0;
            previous = c;
            continue;
        }
        if (!started) {
            line.startX = glyph.penX;
            line.glyphBegin = g;
            started = true;
        }
        // A breakAt of 0 means no place yet, since a real one lies beyond the line's first glyph.
        if (newCluster && g > line.glyphBegin && AllowsBreakBetween(previous, c)) {
            breakAt = g;
            breakWidth = right;
        }
        if (!IsBlank(c)) {
            const float edge = glyph.penX + glyph.advance - line.startX;
            // With 10 pixel glyphs and maxWidth 35, "ab cd" overflows at c (edge 40): the line
            // closes before c with width 20 and the next has startX 30. "abcd" at 25 has no break
            // place, so it is cut before c. Blanks skip this test, so trailing spaces may hang
            // past the limit.
            if (maxWidth > 0 && edge > maxWidth && newCluster && g > line.glyphBegin && right > 0) {
                // The last break place, or, for a word longer than the line, right here.
                const std::size_t at = breakAt > line.glyphBegin ? breakAt : g;
                finish(glyphs[at].cluster, at, breakAt > line.glyphBegin ? breakWidth : right, false);
                restartAt(at);
                right = contentWidth(at, g, line.startX);
            }
            right = std::max(right, glyph.penX + glyph.advance - line.startX);
        }
        previous = c;
    }
    // No glyph followed the last "\n", or there were none at all; the closing line is still added
    // below.
    if (!started) line.startX = 0;
    finish(text.size(), count, right, false);
    if (out.back().begin > out.back().end) out.back().begin = out.back().end;
}

}  // namespace Quillane::Host
