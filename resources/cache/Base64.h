#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Quillane::Player {

// Standard Base64 with padding and no line breaks.
class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
};

}  // namespace Quillane::Player
