#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Player {

// One entry of a file's type table: an object tag equal to index names it.
struct BinaryTypeEntry {
    std::uint8_t index = 0;
    std::string typeName;
    std::vector<std::string> members;
};

}  // namespace Quillane::Player
