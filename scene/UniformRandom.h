#pragma once

#include <cstdint>
#include <random>

namespace Quillane::Player {

// A uniform random source for the scene's effects (the camera shake, the particles).
// Tests inject one that plays back known values.
class UniformRandom {
public:
    virtual ~UniformRandom() = default;
    // A float in [low, high].
    virtual float Range(float low, float high) = 0;
    // An integer in [low, high); low when high is not above it. The base draws it from
    // Range.
    virtual std::int32_t RangeInt(std::int32_t low, std::int32_t high);

    // A value in [-|amount|, |amount|]; 0 for a zero or non-finite amount, so a broken
    // command neither draws from an invalid range nor moves anything.
    float Spread(float amount);
};

// A Mersenne Twister seeded from the system's random device, or from a given seed.
class MersenneRandom final : public UniformRandom {
public:
    MersenneRandom();
    explicit MersenneRandom(std::uint32_t seed) : engine_(seed) {}

    // Both bounds can come out.
    float Range(float low, float high) override;
    std::int32_t RangeInt(std::int32_t low, std::int32_t high) override;

private:
    std::mt19937 engine_;
};

}  // namespace Quillane::Player
