/*
 * Goes once over a copy of the text and turns the last space of an overlong line into a break, in
 * place.
 */
#include "tools/player/WordWrap.h"

namespace Quillane::Tools {
namespace {

// UTF-8 continuation bytes (10xxxxxx) add no column.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

}  // namespace

std::string WrapWords(std::string_view text, std::size_t width) {
    std::string wrapped(text);
    if (width == 0) return wrapped;
    std::size_t column = 0;
    // The last space on the current line, where it may break.
    std::size_t lastSpace = std::string::npos;
    std::size_t columnAfterSpace = 0;
    for (std::size_t i = 0; i < wrapped.size(); ++i) {
        const char byte = wrapped[i];
        if (byte == '\n') {
            column = 0;
            lastSpace = std::string::npos;
            continue;
        }
        if (!StartsCharacter(byte)) continue;
        if (byte == ' ') {
            lastSpace = i;
            columnAfterSpace = column + 1;
        }
        ++column;
        // Trailing spaces may pass the width.
        if (column > width && byte != ' ' && lastSpace != std::string::npos) {
            wrapped[lastSpace] = '\n';
            // With width 4, "ab cde" breaks at d: column 5 less columnAfterSpace 3 leaves 2 for
            // "cd".
            column -= columnAfterSpace;
            lastSpace = std::string::npos;
        }
    }
    return wrapped;
}

}  // namespace Quillane::Tools
