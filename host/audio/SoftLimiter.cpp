#include "host/audio/SoftLimiter.h"

#include <cmath>

namespace Quillane::Host {

float SoftLimiter::Apply(float sample) {
    if (std::isnan(sample)) return 0.0f;
    const float level = std::fabs(sample);
    if (level <= kThreshold) return sample;
    // tanh has slope 1 at 0, so the bend joins the straight part without a kink.
    constexpr float kRoom = 1.0f - kThreshold;
    const float bent = kThreshold + kRoom * std::tanh((level - kThreshold) / kRoom);
    return std::copysign(bent, sample);
}

void SoftLimiter::Apply(float* samples, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) samples[i] = Apply(samples[i]);
}

}  // namespace Quillane::Host
