/*
 * Keeps class pointers in a map for lookup by name and in a vector for order, updated together.
 */
#include "resources/binary/TypeRegistry.h"

#include <algorithm>

namespace Quillane::Player {

void TypeRegistry::Add(const TypeInfo& type) {
    auto [it, inserted] = byName_.try_emplace(type.FullName(), &type);
    if (!inserted) {
        // Swaps in place, keeping the position; it->second must still hold the old pointer here.
        std::replace(ordered_.begin(), ordered_.end(), it->second, &type);
        it->second = &type;
        return;
    }
    ordered_.push_back(&type);
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    auto it = byName_.find(std::string(fullName));
    return it == byName_.end() ? nullptr : it->second;
}

}  // namespace Quillane::Player
