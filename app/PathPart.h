#pragma once

#include <string_view>

namespace Quillane::Player::DramaApp {

// Whether a name from the server (a language code, a package name) may become one part of
// a path: 1 to 64 characters of A-Z, a-z, 0-9, '.', '_' and '-', and no "..".
bool IsSafePathPart(std::string_view name);

}  // namespace Quillane::Player::DramaApp
