#pragma once

#include <cstddef>

namespace Quillane::Host {

// The master bus's headroom: samples up to -3 dBFS pass exactly as they are, so a single
// source keeps its level; above that the curve bends smoothly towards full scale and
// reaches it only for far louder input, so overlapping sounds no longer clip hard. It has
// no memory, so it never pumps quieter passages. What is not a number becomes 0.
class SoftLimiter {
public:
    // 10^(-3/20): the largest level left untouched.
    static constexpr float kThreshold = 0.70794578f;

    static float Apply(float sample);
    static void Apply(float* samples, std::size_t count);
};

}  // namespace Quillane::Host
