/*
 * Builds the joined keys and name lists that requests are stored and looked up under.
 */
#include "resources/ResourceKey.h"

namespace Quillane::Player {

std::string ResourceKey::Join(const std::vector<std::string>& names) {
    std::string key;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) key += '@';
        key += names[i];
    }
    return key;
}

std::string ResourceKey::Join(const std::string& name, const std::vector<std::string>& names) {
    // Without this a lone name would gain a trailing separator: "a" with no names must give "a",
    // not "a@".
    if (names.empty()) return name;
    return name + '@' + Join(names);
}

std::vector<std::string> ResourceKey::PrependName(const std::string& name, const std::vector<std::string>& names) {
    std::vector<std::string> joined;
    joined.reserve(names.size() + 1);
    joined.push_back(name);
    joined.insert(joined.end(), names.begin(), names.end());
    return joined;
}

}  // namespace Quillane::Player
