/*
 * Rewrites UTF-8 text byte by byte for display, copying whatever it does not replace.
 */
#include "ui/TextUtil.h"

namespace Quillane::Player::UI {

std::string TextUtil::NonBreaking(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == ' ')
            out += "\xC2\xA0";
        else
            out += c;
    }
    return out;
}

std::string TextUtil::Format(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            std::size_t j = i + 1;
            std::size_t index = 0;
            // Reads at most four digits, so the index cannot overflow; in "{12345}" the fifth
            // digit stands where the closing brace is expected, and the token is kept.
            while (j < text.size() && j - i <= 4 && text[j] >= '0' && text[j] <= '9')
                index = index * 10 + static_cast<std::size_t>(text[j++] - '0');
            if (j > i + 1 && j < text.size() && text[j] == '}' && index < args.size()) {
                // Appended without being scanned, so a "{1}" inside an argument stays literal.
                out += args[index];
                i = j + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

}  // namespace Quillane::Player::UI
