#pragma once

#include <cstdint>

namespace Quillane::Player {

// The tag byte that starts every value of the binary object format. Tags below the
// file's type count name an entry of its type table.
enum BinaryTag : std::uint8_t {
    TagInt = 248,
    TagFloat = 249,
    TagString = 250,
    TagPooledString = 251,
    TagList = 252,
    TagDictionary = 253,
    TagUnused = 254,
    TagNull = 255,
};

}  // namespace Quillane::Player
