#pragma once

#include "host/graphics/GraphicsTypes.h"

namespace Quillane::Host {

// The story engine writes blend state into a material as integers, in the engine's
// own numbering (not GL's):
//   factors    0 Zero, 1 One, 2 DstColor, 3 SrcColor, 4 OneMinusDstColor, 5 SrcAlpha,
//              6 OneMinusSrcColor, 7 DstAlpha, 8 OneMinusDstAlpha, 9 SrcAlphaSaturate,
//              10 OneMinusSrcAlpha
//   operations 0 Add, 1 Subtract, 2 ReverseSubtract, 3 Min, 4 Max
// A code outside these lists falls back to ordinary alpha blending for that field
// (5, 10, 0), the image shader's defaults.
namespace BlendCodes {

inline constexpr int DefaultSrc = 5;
inline constexpr int DefaultDst = 10;
inline constexpr int DefaultOperation = 0;

BlendFactor Factor(int code, BlendFactor fallback);
BlendOperation Operation(int code);
// The state a material's three integers ask for. Colour takes the factors; alpha always
// accumulates coverage (One, OneMinusSrcAlpha, Add), so a picture drawn into a
// transparent texture keeps the alpha it showed, whatever its colour blend.
BlendState FromCodes(int src, int dst, int operation);

}  // namespace BlendCodes

}  // namespace Quillane::Host
