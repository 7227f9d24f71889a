#include "scene/UniformRandom.h"

#include <cmath>

namespace Quillane::Player {

float UniformRandom::Spread(float amount) {
    const float a = std::fabs(amount);
    if (!std::isfinite(a) || a == 0.0f) return 0.0f;
    return Range(-a, a);
}

MersenneRandom::MersenneRandom() : engine_(std::random_device{}()) {}

float MersenneRandom::Range(float low, float high) {
    // A unit draw in [0, 1): high itself comes only through rounding, which a shake never shows.
    const float unit = std::generate_canonical<float, 24>(engine_);
    return low + (high - low) * unit;
}

}  // namespace Quillane::Player
