#pragma once

#include <cstdint>
#include <string>

namespace Quillane::Player::DramaApp {

// Request parameters travel as text: integers in decimal, with a minus sign when negative.
inline std::string DecimalText(std::int32_t value) {
    return std::to_string(value);
}

// A float as the server expects it: general format with up to 7 significant digits, a
// point as decimal separator whatever the locale, and an upper-case exponent ("1", "0.5",
// "1E-05"); not-a-number and the infinities as "NaN", "Infinity", "-Infinity".
std::string FloatText(float value);

}  // namespace Quillane::Player::DramaApp
