#pragma once

#include <string_view>

namespace Quillane::Player {

// Whether a language code is safe to name files by: one or more of A-Z, a-z, 0-9, '_'
// and '-'. Codes come from the server and from the device; anything else (a separator,
// "..", a drive letter) could point a per-language file outside its folder.
bool IsSafeLanguageCode(std::string_view code);

}  // namespace Quillane::Player
