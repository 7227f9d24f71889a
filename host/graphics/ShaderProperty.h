#pragma once

#include "host/Vector.h"

#include <cstdint>
#include <string>

namespace Quillane::Host {

enum class PropertyType : std::uint8_t { Int, Float, Color, Vector, Texture };

// A property a shader declares, with the value a fresh material starts from. Texture
// defaults are "white" or "black".
struct ShaderProperty {
    std::string name;
    PropertyType type = PropertyType::Float;
    Vector4 value;
    int intValue = 0;
    bool blackTexture = false;
};

}  // namespace Quillane::Host
