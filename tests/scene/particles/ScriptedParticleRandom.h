#pragma once

#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "scene/UniformRandom.h"

namespace Quillane::Testing {

// Plays back the values a test queued, and notes every range asked for. With nothing
// queued a draw gives its lower bound, so ranges of equal bounds need no script.
class ScriptedParticleRandom final : public Player::UniformRandom {
public:
    std::deque<float> floats;
    std::deque<std::int32_t> ints;
    std::vector<std::pair<float, float>> floatRanges;
    std::vector<std::pair<std::int32_t, std::int32_t>> intRanges;

    float Range(float low, float high) override {
        floatRanges.emplace_back(low, high);
        if (floats.empty()) return low;
        const float value = floats.front();
        floats.pop_front();
        return value;
    }
    std::int32_t RangeInt(std::int32_t low, std::int32_t high) override {
        intRanges.emplace_back(low, high);
        if (ints.empty()) return low;
        const std::int32_t value = ints.front();
        ints.pop_front();
        return value;
    }
};

}  // namespace Quillane::Testing
