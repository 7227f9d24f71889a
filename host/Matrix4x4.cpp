/*
 * Builds, combines and inverts 4 × 4 transforms for column vectors, so in a product the right-hand
 * matrix acts first. Most factories start from Identity and overwrite single entries, while a
 * default-constructed matrix is all zero.
 */
#include "host/Matrix4x4.h"

#include <cmath>

namespace Quillane::Host {

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 m;
    for (int i = 0; i < 4; ++i) m.At(i, i) = 1;
    return m;
}

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 m = Identity();
    m.At(0, 3) = t.x;
    m.At(1, 3) = t.y;
    m.At(2, 3) = t.z;
    return m;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 m = Identity();
    m.At(0, 0) = s.x;
    m.At(1, 1) = s.y;
    m.At(2, 2) = s.z;
    return m;
}

Matrix4x4 Matrix4x4::Rotate(Vector3 eulerDegrees) {
    constexpr float toRadians = 3.1415927f / 180.0f;
    // Turns axis a towards axis b, so the pairs (2, 0), (1, 2) and (0, 1) rotate about y, x and z.
    // With (0, 1) and 90 degrees, the point (1, 0, 0) lands on (0, 1, 0), up to rounding.
    auto about = [](int a, int b, float degrees) {
        Matrix4x4 m = Identity();
        if (degrees == 0) return m;
        const float c = std::cos(degrees * toRadians);
        const float s = std::sin(degrees * toRadians);
        m.At(a, a) = c;
        m.At(a, b) = -s;
        m.At(b, a) = s;
        m.At(b, b) = c;
        return m;
    };
    // y × x × z: z is applied first.
    return about(2, 0, eulerDegrees.y) * about(1, 2, eulerDegrees.x) * about(0, 1, eulerDegrees.z);
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s) {
    // Without a rotation the product is just the scale with t in its last column, which saves four
    // matrix multiplications.
    if (eulerDegrees == Vector3{}) {
        Matrix4x4 m = Scale(s);
        m.At(0, 3) = t.x;
        m.At(1, 3) = t.y;
        m.At(2, 3) = t.z;
        return m;
    }
    return Translate(t) * Rotate(eulerDegrees) * Scale(s);
}

// Each axis is scaled by 2 / extent and shifted so that its middle lands on 0: with left 0 and
// right 800, x = 0, 400 and 800 give -1, 0 and 1. The two bounds of an axis must differ, as their
// difference is the divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near, float far) {
    Matrix4x4 m = Identity();
    m.At(0, 0) = 2 / (right - left);
    m.At(1, 1) = 2 / (top - bottom);
    m.At(2, 2) = 2 / (far - near);
    m.At(0, 3) = -(right + left) / (right - left);
    m.At(1, 3) = -(top + bottom) / (top - bottom);
    m.At(2, 3) = -(far + near) / (far - near);
    return m;
}

// Takes w as 1 and ignores the last row, so there is no perspective divide and the result holds
// for affine matrices only.
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Takes w as 0: directions are rotated and scaled but not moved.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::InverseAffine() const {
    const float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    const float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    const float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4x4 r;
    // r is still all zero here, even at (3, 3), where a real inverse has 1.
    if (det == 0) return r;
    const float k = 1 / det;
    // The 3 × 3 part is the transposed cofactor matrix divided by the determinant.
    r.At(0, 0) = (e * i - f * h) * k;
    r.At(0, 1) = (c * h - b * i) * k;
    r.At(0, 2) = (b * f - c * e) * k;
    r.At(1, 0) = (f * g - d * i) * k;
    r.At(1, 1) = (a * i - c * g) * k;
    r.At(1, 2) = (c * d - a * f) * k;
    r.At(2, 0) = (d * h - e * g) * k;
    r.At(2, 1) = (b * g - a * h) * k;
    r.At(2, 2) = (a * e - b * d) * k;
    const Vector3 t{At(0, 3), At(1, 3), At(2, 3)};
    for (int row = 0; row < 3; ++row) {
        // Undoes the translation through the inverted 3 × 3 part, which must be complete by now. A
        // scale of 2 with a shift of 6 inverts to a scale of 0.5 with a shift of -3.
        r.At(row, 3) = -(r.At(row, 0) * t.x + r.At(row, 1) * t.y + r.At(row, 2) * t.z);
    }
    r.At(3, 3) = 1;
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) sum += a.At(row, k) * b.At(k, column);
            r.At(row, column) = sum;
        }
    }
    return r;
}

}  // namespace Quillane::Host
