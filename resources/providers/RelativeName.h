#pragma once

#include <string_view>

namespace Quillane::Player {

// Names that come from downloaded files are joined to a folder; this tells the ones
// that stay inside it.
class RelativeName {
public:
    // False for an absolute name (leading "/" or "\"), a name with a ".." segment
    // (either separator counts) and a name with a NUL character.
    static bool StaysInside(std::string_view name);
};

}  // namespace Quillane::Player
