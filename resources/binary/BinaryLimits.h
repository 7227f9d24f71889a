#pragma once

#include <cstddef>

namespace Quillane::Player {

// Deepest nesting of objects, lists and dictionaries the format reads or writes; bounds
// the stack against hostile files (and against a cycle in a graph being written).
inline constexpr int BinaryMaxDepth = 256;
// Object types one file may hold; more can not be tagged in one byte below the tags.
inline constexpr std::size_t BinaryMaxTypes = 127;
inline constexpr std::size_t BinaryMaxMembers = 255;

}  // namespace Quillane::Player
