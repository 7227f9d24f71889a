#pragma once

#include <cmath>

#include "host/Vector.h"

namespace Quillane::Player::Skeletal {

// A 2D affine map: x' = a·x + b·y + x0, y' = c·x + d·y + y0. Skeleton space is y-up,
// angles counter-clockwise.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, x0 = 0, y0 = 0;

    // Translate · rotate (degrees) · scale.
    static Affine Local(float x, float y, float degrees, float scaleX, float scaleY) {
        const float r = degrees * 3.14159265f / 180.0f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * scaleX, -sn * scaleY, sn * scaleX, cs * scaleY, x, y};
    }
    friend Affine operator*(const Affine& p, const Affine& q) {
        return {p.a * q.a + p.b * q.c, p.a * q.b + p.b * q.d,          p.c * q.a + p.d * q.c,
                p.c * q.b + p.d * q.d, p.a * q.x0 + p.b * q.y0 + p.x0, p.c * q.x0 + p.d * q.y0 + p.y0};
    }
    Host::Vector2 Apply(Host::Vector2 p) const { return {a * p.x + b * p.y + x0, c * p.x + d * p.y + y0}; }
    Host::Vector2 ApplyVector(Host::Vector2 p) const { return {a * p.x + b * p.y, c * p.x + d * p.y}; }
    // The identity for a singular map: nothing drawn by it can be pointed at anyway.
    Affine Inverse() const {
        const float det = a * d - b * c;
        if (det == 0) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * x0 + ib * y0), -(ic * x0 + id * y0)};
    }
    // Angle of the mapped x axis, degrees.
    float RotationDegrees() const { return std::atan2(c, a) * 180.0f / 3.14159265f; }
};

}  // namespace Quillane::Player::Skeletal
