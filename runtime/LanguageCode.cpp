/*
 * Accepts a code only when it is non-empty and each character is an ASCII letter, digit,
 * underscore or hyphen.
 */
#include "runtime/LanguageCode.h"

#include <algorithm>

#include "host/AsciiText.h"

namespace Quillane::Player {

bool IsSafeLanguageCode(std::string_view code) {
    return !code.empty() && std::ranges::all_of(code, [](char c) {
        return Host::IsAsciiLetterOrDigit(c) || c == '_' || c == '-';
    });
}

}  // namespace Quillane::Player
