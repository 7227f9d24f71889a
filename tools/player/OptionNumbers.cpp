/*
 * Reads whole numbers with std::from_chars, and screen sizes as two of them around the first x.
 */
#include "tools/player/OptionNumbers.h"

#include <charconv>

namespace Quillane::Tools {

std::optional<std::int32_t> WholeNumber(const std::string& text, std::int32_t least, std::int32_t most) {
    std::int32_t value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end pointer refuses "12a";
    // empty text already fails with ec.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < least || value > most)
        return std::nullopt;
    return value;
}

bool ParseScreenSize(const std::string& text, std::int32_t& width, std::int32_t& height) {
    constexpr std::int32_t kLargest = 4096;
    // "1280x720x2" leaves "720x2" on the right, which is refused.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = WholeNumber(text.substr(0, x), 1, kLargest);
    const auto h = WholeNumber(text.substr(x + 1), 1, kLargest);
    if (!w || !h) return false;
    width = *w;
    height = *h;
    return true;
}

}  // namespace Quillane::Tools
