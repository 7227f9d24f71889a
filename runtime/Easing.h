#pragma once

#include <cstdint>

namespace Quillane::Player {

// The timeline's easing curves. Commands store them as these numbers, so the values
// must never change.
enum class Easing : int32_t {
    Linear = 0,
    QuadIn = 1,
    QuadOut = 2,
    QuadInOut = 3,
    CubicIn = 4,
    CubicOut = 5,
    CubicInOut = 6,
    ExpoIn = 7,
    ExpoOut = 8,
    ExpoInOut = 9,
    BackIn = 10,
    BackOut = 11,
    BackInOut = 12,
    SineIn = 13,
    SineOut = 14,
    SineInOut = 15,
    ElasticIn = 16,
    ElasticOut = 17,
    ElasticInOut = 18,
    BounceIn = 19,
    BounceOut = 20,
    BounceInOut = 21,
    Pop = 22,
};

// The curve of `easing` at progress t (0 to 1). A stored number outside the table
// reads as Linear.
float ApplyEasing(Easing easing, float t);

// The bouncing curve the three Bounce easings are built from.
float EaseOutBounce(float x);

}  // namespace Quillane::Player
