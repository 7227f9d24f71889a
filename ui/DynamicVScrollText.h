#pragma once

#include "host/ui/RecyclingVList.h"

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Player::UI {

// The backlog's list: the text word-wrapped into lines of a fixed number of characters,
// shown in recycled rows. The wrap waits for the list's width, so the text may be loaded
// before the first layout.
class DynamicVScrollText : public Host::RecyclingVList {
public:
    std::vector<std::string> lines;
    int glyphWidth = -1;

    void Load(std::string_view text);
    const std::string& Text() const { return text_; }

    // trunc(width / 1.5) of the list's rectangle, and the advance of "T" in the rows.
    int UsableWidth() const;
    int GlyphWidth();

    // Lines of at most n UTF-16 units (n below 1 counts as 1): each the longest run of
    // characters that ends before white space or the end of the text, white space before
    // it skipped; a line break always ends a line; a word longer than a line is cut
    // into pieces of n, so nothing is lost.
    static std::vector<std::string> Wrap(std::string_view text, int n);
    // The white space a line may end before.
    static bool IsSpace(char32_t c);

    DynamicVScrollText();
    void Arrange(Host::UiRect& rect) override;

private:
    std::string text_;
    float wrappedWidth_ = -1;
};

}  // namespace Quillane::Player::UI
