#include "runtime/LanguageCode.h"

#include <algorithm>

namespace Quillane::Player {

bool IsSafeLanguageCode(std::string_view code) {
    return !code.empty() && std::ranges::all_of(code, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

}  // namespace Quillane::Player
