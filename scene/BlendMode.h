#pragma once

#include <cstdint>

#include "resources/binary/ValueType.h"

namespace Quillane::Player::Scene2DNodes {

// How an image combines with what is drawn under it; scene data stores the number.
enum class BlendMode : std::int32_t {
    Normal = 0,
    Darken = 1,
    Multiply = 2,
    ColorBurn = 3,
    LinearBurn = 4,
    Lighten = 5,
    Screen = 6,
    ColorDodge = 7,
    LinearDodge = 8,
    Overlay = 9,
    SoftLight = 10,
    HardLight = 11,
    VividLight = 12,
    LinearLight = 13,
};

const EnumInfo& DescribeEnum(BlendMode*);

}  // namespace Quillane::Player::Scene2DNodes
