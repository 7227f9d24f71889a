#pragma once

#include <string_view>

namespace Quillane::Player::DramaApp {

// Whether a name the server gave (a language code, a package name) may become one part of a
// file path: 1 to 64 of A-Z, a-z, 0-9, '.', '_' and '-', and no "..".
bool IsSafePathPart(std::string_view name);

}  // namespace Quillane::Player::DramaApp
