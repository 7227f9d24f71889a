/*
 * Translates integer blend codes into the host's blend enums with two switches, which FromCodes
 * combines into one state.
 */
#include "host/graphics/BlendCodes.h"

namespace Quillane::Host::BlendCodes {

// The fallback is a parameter because source and destination have different defaults.
BlendFactor Factor(int code, BlendFactor fallback) {
    switch (code) {
        case 0: return BlendFactor::Zero;
        case 1: return BlendFactor::One;
        case 2: return BlendFactor::DstColor;
        case 3: return BlendFactor::SrcColor;
        case 4: return BlendFactor::OneMinusDstColor;
        case 5: return BlendFactor::SrcAlpha;
        case 6: return BlendFactor::OneMinusSrcColor;
        case 7: return BlendFactor::DstAlpha;
        case 8: return BlendFactor::OneMinusDstAlpha;
        case 9: return BlendFactor::SrcAlphaSaturate;
        case 10: return BlendFactor::OneMinusSrcAlpha;
        default: return fallback;
    }
}

BlendOperation Operation(int code) {
    switch (code) {
        case 1: return BlendOperation::Subtract;
        case 2: return BlendOperation::ReverseSubtract;
        case 3: return BlendOperation::Min;
        case 4: return BlendOperation::Max;
        default: return BlendOperation::Add;
    }
}

// Sets the colour fields and leaves the alpha ones as BlendState initialises them. Codes (1, 1, 0)
// give One, One, Add; codes (99, 10, 7) give SrcAlpha, OneMinusSrcAlpha, Add, as 99 and 7 are
// unknown.
BlendState FromCodes(int src, int dst, int operation) {
    BlendState state;
    state.srcColor = Factor(src, BlendFactor::SrcAlpha);
    state.dstColor = Factor(dst, BlendFactor::OneMinusSrcAlpha);
    state.colorOperation = Operation(operation);
    return state;
}

}  // namespace Quillane::Host::BlendCodes
