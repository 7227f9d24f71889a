#pragma once

#include "host/Vector.h"

#include <array>

namespace Quillane::Host {

// A 4 × 4 float matrix stored column by column, the layout GL uniforms take. Points are
// columns: world = m × local.
class Matrix4x4 {
public:
    Matrix4x4() = default;

    static Matrix4x4 Identity();
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Scale(Vector3 s);
    // Euler angles in degrees, applied about z, then x, then y.
    static Matrix4x4 Rotate(Vector3 eulerDegrees);
    static Matrix4x4 TRS(Vector3 t, Vector3 eulerDegrees, Vector3 s);
    // Orthographic projection of a view that looks along +z: x in [left, right], y in
    // [bottom, top] and view z in [near, far] map to -1..1.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);

    float& At(int row, int column) { return m_[static_cast<std::size_t>(column * 4 + row)]; }
    float At(int row, int column) const { return m_[static_cast<std::size_t>(column * 4 + row)]; }
    const float* Data() const { return m_.data(); }

    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // The inverse of an affine matrix (last row 0 0 0 1); a singular one gives zero.
    Matrix4x4 InverseAffine() const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

private:
    std::array<float, 16> m_{};
};

}  // namespace Quillane::Host
