/*
 * Checks length and ".." first, then each character; path separators are not among those allowed,
 * so "a/b" fails while "en-US" passes.
 */
#include "app/PathPart.h"

#include "host/AsciiText.h"

namespace Quillane::Player::DramaApp {

bool IsSafePathPart(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.find("..") != std::string_view::npos) return false;
    for (const char c : name) {
        if (!Host::IsAsciiLetter(c) && !Host::IsAsciiDigit(c) && c != '.' && c != '_' && c != '-')
            return false;
    }
    return true;
}

}  // namespace Quillane::Player::DramaApp
