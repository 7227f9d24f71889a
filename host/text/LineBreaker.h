#pragma once

#include "host/text/ShapedRun.h"

#include <span>
#include <string_view>
#include <vector>

namespace Quillane::Host {

// Breaks shaped text into lines no wider than a width. A line may break after a space
// or a hyphen and on either side of an ideograph; "\n" always breaks (a "\r" before it
// is dropped). U+00A0 and the other no-break spaces hold their neighbours together. A
// word wider than the line is cut between characters, so nothing is lost. Spaces at a
// break are not counted in the width and do not start the next line.
//
// glyphs are in text order with pen positions on one unbroken line and their clusters
// bytes of text (glyphs of several runs may be joined, as a rich label does).
class LineBreaker {
public:
    // maxWidth <= 0 breaks only at "\n". Clears out first; there is always one line.
    static void Break(std::string_view text, std::span<const PlacedGlyph> glyphs, float maxWidth,
                      std::vector<TextLine>& out);

    // The character classes the rule uses.
    static bool IsBreakingSpace(char32_t c);
    static bool IsIdeograph(char32_t c);
};

}  // namespace Quillane::Host
