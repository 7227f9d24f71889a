/*
 * Names the curves ApplyEasing computes. The implicit numbers run from 0 to 22 and are stored, so
 * a new curve goes last.
 */
#pragma once

#include <cstdint>

namespace Quillane::Player {

enum class Easing : std::int32_t {
    Linear = 0,
    QuadIn,
    QuadOut,
    QuadInOut,
    CubicIn,
    CubicOut,
    CubicInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    BackIn,
    BackOut,
    BackInOut,
    SineIn,
    SineOut,
    SineInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    Pop
};

}  // namespace Quillane::Player
