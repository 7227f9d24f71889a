/*
 * Formats one float as text, with the special values returned early and every other value going
 * through a stack buffer.
 */
#include "net/wire/WireText.h"

#include <array>
#include <charconv>
#include <cmath>

namespace Quillane::Player::DramaApp {

std::string FloatText(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "Infinity" : "-Infinity";
    }
    std::array<char, 32> buffer{};
    // to_chars never consults the locale, unlike printf.
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, 7);
    // to_chars writes no terminating null, so the end pointer it returns sets the length.
    std::string text(buffer.data(), result.ptr);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

}  // namespace Quillane::Player::DramaApp
