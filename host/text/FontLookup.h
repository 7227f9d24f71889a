#pragma once

#include "host/text/FontRequest.h"

#include <optional>
#include <string>

namespace Quillane::Host {

// Asks fontconfig for the file that best matches a request (the family's bold or
// italic face when it has one); none when fontconfig cannot start or knows no font.
std::optional<std::string> FindFontFile(const FontRequest& request);
// The file of an installed font that has a glyph for c, the request's style preferred;
// none when no font has it.
std::optional<std::string> FindFontFileFor(char32_t c, const FontRequest& request);

}  // namespace Quillane::Host
