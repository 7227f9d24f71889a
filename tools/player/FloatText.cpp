/*
 * Formats with std::to_chars, so no locale changes the result; 32 characters hold any float's
 * shortest form.
 */
#include "tools/player/FloatText.h"

#include <array>
#include <charconv>

namespace Quillane::Tools {

std::string FloatText(float value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace Quillane::Tools
