#pragma once

namespace Quillane::Player {

// Limits a progress to 0..1; NaN passes through, as the float comparisons let it.
inline float Clamp01(float value) {
    if (value < 0.0f) return 0.0f;
    if (value > 1.0f) return 1.0f;
    return value;
}

}  // namespace Quillane::Player
