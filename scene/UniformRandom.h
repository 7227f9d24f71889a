#pragma once

#include <cstdint>
#include <random>

namespace Quillane::Player {

// A uniform random source for the scene's effects (the camera shake). Tests inject one
// that plays back known values.
class UniformRandom {
public:
    virtual ~UniformRandom() = default;
    // A float in [low, high].
    virtual float Range(float low, float high) = 0;

    // A value in [-|amount|, |amount|]; 0 for a zero or non-finite amount, so a broken
    // command neither draws from an invalid range nor moves anything.
    float Spread(float amount);
};

// A Mersenne Twister seeded from the system's random device, or from a given seed.
class MersenneRandom final : public UniformRandom {
public:
    MersenneRandom();
    explicit MersenneRandom(std::uint32_t seed) : engine_(seed) {}

    float Range(float low, float high) override;

private:
    std::mt19937 engine_;
};

}  // namespace Quillane::Player
