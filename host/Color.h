#pragma once

namespace Quillane::Host {

// A linear RGBA colour; components are not clamped, so values above 1 survive until a
// colour reaches an 8-bit target.
struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    friend bool operator==(Color, Color) = default;
};

}  // namespace Quillane::Host
