#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Player::UI {

class TextUtil {
public:
    // Every space made a no-break space (U+00A0), so a title or a price stays on one line.
    static std::string NonBreaking(std::string_view text);
    // Puts args[n] in place of each "{n}"; every other brace stays as it is, and a number
    // without an argument leaves its token, so a downloaded text can never break a window.
    static std::string Format(std::string_view text, const std::vector<std::string>& args);
};

}  // namespace Quillane::Player::UI
