/*
 * Checks the text alone, segment by segment, without touching the disk: "a/../b" is refused, while
 * "a..b", "./a" and the empty name pass.
 */
#include "resources/providers/RelativeName.h"

namespace Quillane::Player {

bool RelativeName::StaysInside(std::string_view name) {
    if (name.find('\0') != std::string_view::npos) return false;
    if (!name.empty() && (name.front() == '/' || name.front() == '\\')) return false;
    std::size_t start = 0;
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = name.size();
        if (name.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace Quillane::Player
