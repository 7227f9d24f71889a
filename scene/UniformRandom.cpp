/*
 * Draws uniform floats and integers, where the base class derives both Spread and RangeInt from
 * the one virtual Range, and the Mersenne version replaces RangeInt with an exact integer draw.
 */
#include "scene/UniformRandom.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Player {

float UniformRandom::Spread(float amount) {
    const float a = std::fabs(amount);
    if (!std::isfinite(a) || a == 0.0f) return 0.0f;
    return Range(-a, a);
}

std::int32_t UniformRandom::RangeInt(std::int32_t low, std::int32_t high) {
    if (high <= low) return low;
    // Range may return high itself: for (0, 3) a draw of 3.0 is clamped to 2. The bounds are
    // compared as doubles, which hold every 32-bit integer exactly.
    const double drawn = std::floor(Range(static_cast<float>(low), static_cast<float>(high)));
    return static_cast<std::int32_t>(
        std::clamp(drawn, static_cast<double>(low), static_cast<double>(high) - 1));
}

MersenneRandom::MersenneRandom() : engine_(std::random_device{}()) {}

float MersenneRandom::Range(float low, float high) {
    // A unit draw over [0, 1] in 2^24 steps, so that both ends come out.
    const auto step = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(engine_);
    return low + (high - low) * (static_cast<float>(step) / static_cast<float>(1u << 24));
}

std::int32_t MersenneRandom::RangeInt(std::int32_t low, std::int32_t high) {
    if (high <= low) return low;
    // The distribution includes both its ends, hence high - 1.
    return std::uniform_int_distribution<std::int32_t>(low, high - 1)(engine_);
}

}  // namespace Quillane::Player
