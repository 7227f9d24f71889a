#pragma once

#include <cstdint>

namespace Quillane::Player::Skeletal {

// How a key moves on to the next one: holds its value, straight, or along a cubic
// bezier through (0, 0), (x1, y1), (x2, y2), (1, 1) over time (x) and value (y).
struct Curve {
    enum class Kind : std::uint8_t { Step, Linear, Bezier };

    Kind kind = Kind::Linear;
    float x1 = 0, y1 = 0, x2 = 1, y2 = 1;

    static Curve Bezier(float x1, float y1, float x2, float y2) { return {Kind::Bezier, x1, y1, x2, y2}; }
    static Curve Stepped() { return {Kind::Step}; }

    // The value share at time share p (0..1).
    float At(float p) const;
};

}  // namespace Quillane::Player::Skeletal
