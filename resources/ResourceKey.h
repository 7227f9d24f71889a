#pragma once

#include <string>
#include <vector>

namespace Quillane::Player {

// Request keys of a resource set: the names joined with "@", without escaping, so the
// names [a, b], the name a with the names [b] and the single name "a@b" all meet in one
// entry. Stored sets and callers rely on that, so it stays.
class ResourceKey {
public:
    static std::string Join(const std::vector<std::string>& names);
    // The key of the name in front of the names; with no names, the name alone.
    static std::string Join(const std::string& name, const std::vector<std::string>& names);
    static std::vector<std::string> PrependName(const std::string& name, const std::vector<std::string>& names);
};

}  // namespace Quillane::Player
