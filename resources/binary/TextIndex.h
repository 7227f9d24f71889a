#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Quillane::Player {

// Hash and equality that let a map keyed by std::string be searched with a string_view.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class V>
using TextMap = std::unordered_map<std::string, V, TextHash, std::equal_to<>>;

}  // namespace Quillane::Player
