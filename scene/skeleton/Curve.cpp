/*
 * Evaluates the easing between two keys, solving the bezier's time axis for t and then reading its
 * value axis.
 */
#include "scene/skeleton/Curve.h"

#include <algorithm>

namespace Quillane::Player::Skeletal {
namespace {

// The end points are fixed at 0 and 1, so the first Bernstein term drops out.
float Cubic(float p1, float p2, float t) {
    const float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

}  // namespace

float Curve::At(float p) const {
    p = std::clamp(p, 0.0f, 1.0f);
    switch (kind) {
        case Kind::Step: return p >= 1 ? 1.0f : 0.0f;
        case Kind::Linear: return p;
        case Kind::Bezier: break;
    }
    // x(t) rises monotonically for control x in 0..1: bisection finds t for time p.
    const float cx1 = std::clamp(x1, 0.0f, 1.0f), cx2 = std::clamp(x2, 0.0f, 1.0f);
    float low = 0, high = 1, t = p;
    // 24 halvings narrow t to 2^-24.
    for (int i = 0; i < 24; ++i) {
        t = (low + high) / 2;
        if (Cubic(cx1, cx2, t) < p)
            low = t;
        else
            high = t;
    }
    // y1 and y2 aren't clamped, so the result may leave 0..1.
    return Cubic(y1, y2, (low + high) / 2);
}

}  // namespace Quillane::Player::Skeletal
