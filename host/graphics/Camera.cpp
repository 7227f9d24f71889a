/*
 * Joins the current graphics while the camera is enabled, and computes its matrices and the
 * conversions between target pixels and world positions. ProjectionMatrix and both conversions use
 * the same half extents, orthographicSize_ high and orthographicSize_ times Aspect() wide, so a
 * change to one has to be made in all three.
 */
#include "host/graphics/Camera.h"

#include "host/GameObject.h"
#include "host/graphics/CreationSequence.h"
#include "host/graphics/Graphics.h"

#include <cmath>

namespace Quillane::Host {

Camera::Camera() : sequence_(NextCreationSequence()) {}

Camera::~Camera() {
    if (graphics_) graphics_->RemoveCamera(*this);
}

void Camera::OnEnable() {
    graphics_ = Graphics::Current();
    if (graphics_) graphics_->AddCamera(*this);
}

void Camera::OnDisable() {
    if (graphics_) graphics_->RemoveCamera(*this);
    graphics_ = nullptr;
}

int Camera::PixelWidth() const {
    if (target_) return target_->Width();
    const Graphics* graphics = Graphics::Current();
    return graphics ? graphics->ScreenWidth() : 0;
}

int Camera::PixelHeight() const {
    if (target_) return target_->Height();
    const Graphics* graphics = Graphics::Current();
    return graphics ? graphics->ScreenHeight() : 0;
}

float Camera::Aspect() const {
    if (aspect_) return *aspect_;
    const int height = PixelHeight();
    // A target without height gives a square aspect instead of a division by zero.
    return height > 0 ? static_cast<float>(PixelWidth()) / static_cast<float>(height) : 1.0f;
}

Matrix4x4 Camera::CameraToWorldMatrix() const {
    // Position and rotation only: a camera's scale does not zoom.
    Matrix4x4 m = Object().GetTransform().LocalToWorldMatrix();
    // Dividing the three axis columns by their lengths removes the scale: (0, 2, 0) becomes (0, 1,
    // 0). Column 3, the position, is left alone.
    for (int column = 0; column < 3; ++column) {
        const float length = std::sqrt(m.At(0, column) * m.At(0, column) + m.At(1, column) * m.At(1, column) +
                                       m.At(2, column) * m.At(2, column));
        // An axis scaled to zero has no direction to recover, and dividing by its length would
        // give NaN.
        if (length == 0) continue;
        for (int row = 0; row < 3; ++row) m.At(row, column) /= length;
    }
    return m;
}

Matrix4x4 Camera::ProjectionMatrix() const {
    const float halfHeight = orthographicSize_;
    const float halfWidth = orthographicSize_ * Aspect();
    return Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, near_, far_);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const auto width = static_cast<float>(PixelWidth());
    const auto height = static_cast<float>(PixelHeight());
    // Without a pixel size the point falls on the camera's axis, at the depth asked for.
    if (width <= 0 || height <= 0) return CameraToWorldMatrix().MultiplyPoint({0, 0, screen.z});
    // Pixels map to -1..1 and then to view units. On a 200 by 100 target with size 5 and no aspect
    // set, x = 150 gives 0.5 * 5 * 2 = 5.
    const float x = (2 * screen.x / width - 1) * orthographicSize_ * Aspect();
    const float y = (2 * screen.y / height - 1) * orthographicSize_;
    return CameraToWorldMatrix().MultiplyPoint({x, y, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 view = WorldToCameraMatrix().MultiplyPoint(world);
    const auto width = static_cast<float>(PixelWidth());
    const auto height = static_cast<float>(PixelHeight());
    const float halfWidth = orthographicSize_ * Aspect();
    const float halfHeight = orthographicSize_;
    if (halfWidth == 0 || halfHeight == 0) return {0, 0, view.z};
    return {(view.x / halfWidth + 1) * width / 2, (view.y / halfHeight + 1) * height / 2, view.z};
}

void Camera::Render() {
    if (Graphics* graphics = Graphics::Current()) graphics->Render(*this);
}

}  // namespace Quillane::Host
