/*
 * Wraps a text to the width of a list and shows one line per recycled row. Load only stores the
 * text and marks the wrap as stale; the next Arrange measures a glyph, fills lines through Wrap
 * and sets the row count before the base class lays the rows out. The bind callback hands a row
 * its index, and the row's item reads that entry of lines, so lines and the count have to change
 * together.
 */
#include "ui/DynamicVScrollText.h"

#include "host/GameObject.h"
#include "host/Utf16.h"
#include "host/ui/Label.h"
#include "host/ui/UiTemplate.h"
#include "ui/DynamicScrollTextItem.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Player::UI {

bool DynamicVScrollText::IsSpace(char32_t c) {
    return (c >= U'\t' && c <= U'\r') || c == U' ' || c == U'\u0085' || c == U'\u00A0' || c == U'\u1680' ||
           (c >= U'\u2000' && c <= U'\u200A') || c == U'\u2028' || c == U'\u2029' || c == U'\u202F' ||
           c == U'\u205F' || c == U'\u3000';
}

// With n = 7, "the cat sat" gives "the cat" and "sat"; with n = 5 it gives three lines, as "the c"
// would cut a word. Blank lines leave no entry, because white space before a line is skipped, line
// breaks included.
std::vector<std::string> DynamicVScrollText::Wrap(std::string_view text, int n) {
    const std::size_t limit = static_cast<std::size_t>(std::max(n, 1));
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t next = i;
        if (IsSpace(Host::NextCodePoint(text, next))) {
            i = next;
            continue;
        }
        // The longest stretch of at most limit units, without a line break, that ends
        // before white space or the end; else a piece of exactly limit units.
        std::size_t units = 0;
        std::size_t j = i;
        std::size_t best = std::string_view::npos;
        std::size_t piece = i;
        while (j < text.size()) {
            std::size_t after = j;
            const char32_t c = Host::NextCodePoint(text, after);
            if (c == U'\n' || c == U'\r') break;
            // The limit counts UTF-16 units, so a character above U+FFFF uses up two, while i, j
            // and best are byte offsets into the text.
            const std::size_t width = c > 0xFFFF ? 2 : 1;
            if (units + width > limit) break;
            units += width;
            j = after;
            piece = j;
            std::size_t peek = j;
            if (j == text.size() || IsSpace(Host::NextCodePoint(text, peek))) best = j;
        }
        const std::size_t end = best != std::string_view::npos ? best : std::max(piece, i + 1);
        out.emplace_back(text.substr(i, end - i));
        i = end;
    }
    return out;
}

DynamicVScrollText::DynamicVScrollText() {
    bind = [this](int index, Host::GameObject& row) {
        DynamicScrollTextItem* item = row.GetComponent<DynamicScrollTextItem>();
        if (!item) item = &row.AddComponent<DynamicScrollTextItem>();
        item->EnsureBound();
        item->UpdateItem(index, *this);
    };
}

void DynamicVScrollText::Load(std::string_view text) {
    text_.assign(text);
    // -1 stands for "not wrapped", so the next Arrange wraps again even at an unchanged width.
    wrappedWidth_ = -1;
}

int DynamicVScrollText::UsableWidth() const {
    const Host::UiRect* rect = Object().GetComponent<Host::UiRect>();
    return rect ? static_cast<int>(rect->Width() / 1.5f) : 0;
}

int DynamicVScrollText::GlyphWidth() {
    // Measured once and kept. Without a label 0 is returned but not kept, so a later call tries
    // again.
    if (glyphWidth >= 0) return glyphWidth;
    Host::GameObject* row = SampleRow();
    Host::Label* label = row ? row->GetComponent<Host::Label>() : nullptr;
    if (!label && row)
        for (Host::GameObject* child : row->Children())
            if ((label = child->GetComponent<Host::Label>())) break;
    if (!label) return 0;
    label->SetText("TEST");
    glyphWidth = static_cast<int>(label->CharacterAdvance("T"));
    return glyphWidth;
}

void DynamicVScrollText::Arrange(Host::UiRect& rect) {
    if (rect.Width() != wrappedWidth_) {
        wrappedWidth_ = rect.Width();
        const int glyph = GlyphWidth();
        // A font without "T", or a list narrower than a glyph, still gets one per line.
        const int perLine = glyph > 0 ? UsableWidth() / glyph : 1;
        // A list 300 wide with a glyph 10 wide gets 300 / 1.5 / 10 = 20 units per line.
        lines = Wrap(text_, perLine);
        SetCount(static_cast<int>(lines.size()));
    }
    RecyclingVList::Arrange(rect);
}

void DynamicScrollTextItem::Bind() {
    label = Object().GetComponent<Host::Label>();
    if (!label)
        for (Host::GameObject* child : Object().Children())
            if ((label = child->GetComponent<Host::Label>())) break;
}

void DynamicScrollTextItem::UpdateItem(int index, const DynamicVScrollText& list) {
    // A row whose index lies outside lines keeps the text it had.
    if (label && index >= 0 && index < static_cast<int>(list.lines.size()))
        label->SetText(list.lines[static_cast<std::size_t>(index)]);
}

}  // namespace Quillane::Player::UI
