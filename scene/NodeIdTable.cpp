#include "scene/NodeIdTable.h"

#include <limits>

namespace Quillane::Player {

std::int32_t NodeIdTable::Intern(std::string_view id, bool add) {
    if (id.empty()) return -1;
    if (const auto found = indices_.find(id); found != indices_.end()) return found->second;
    // The table only grows between scene data loads; past the int range it stops adding
    // rather than wrap into indices already handed out.
    if (!add || indices_.size() >= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        return -1;
    const auto index = static_cast<std::int32_t>(indices_.size());
    indices_.emplace(std::string(id), index);
    return index;
}

}  // namespace Quillane::Player
