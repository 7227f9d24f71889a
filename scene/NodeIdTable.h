#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quillane::Player {

// Node ids by number: every node keeps the index of its id, so finding a node by id
// compares integers. Indices count up from 0 in order of first request.
class NodeIdTable {
public:
    // -1 for an empty id, and for an id not in the table unless add enters it.
    std::int32_t Intern(std::string_view id, bool add);
    void Clear() { indices_.clear(); }
    std::size_t Size() const { return indices_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::int32_t, Hash, std::equal_to<>> indices_;
};

}  // namespace Quillane::Player
