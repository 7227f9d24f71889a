#pragma once

#include "host/Color.h"
#include "host/Component.h"
#include "host/Matrix4x4.h"
#include "host/Vector.h"
#include "host/graphics/RenderTexture.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace Quillane::Host {

class Graphics;

enum class CameraClearFlags : std::uint8_t {
    SolidColor,  // the target starts as the background colour
    Nothing,     // draws over what the target holds
};

// An orthographic camera at its object's position, looking along the object's +z with
// y up. It sees the layers whose bits are in its culling mask, over orthographicSize
// scene units above and below its centre, and draws into its target texture or, with
// none, the screen. Enabled cameras draw every frame in order of depth (ties in
// creation order); Render draws once.
class Camera : public Component {
public:
    Camera();
    ~Camera() override;

    float Depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    std::uint32_t CullingMask() const { return cullingMask_; }
    void SetCullingMask(std::uint32_t mask) { cullingMask_ = mask; }
    CameraClearFlags ClearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color BackgroundColor() const { return background_; }
    void SetBackgroundColor(Color color) { background_ = color; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { target_ = std::move(target); }

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { orthographicSize_ = size; }
    float NearClipPlane() const { return near_; }
    float FarClipPlane() const { return far_; }
    void SetClipPlanes(float near, float far) {
        near_ = near;
        far_ = far;
    }
    // Width ÷ height: the target's unless set.
    float Aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_.reset(); }

    // The target's size in pixels (the screen's without a texture).
    int PixelWidth() const;
    int PixelHeight() const;

    Matrix4x4 CameraToWorldMatrix() const;
    Matrix4x4 WorldToCameraMatrix() const { return CameraToWorldMatrix().InverseAffine(); }
    Matrix4x4 ProjectionMatrix() const;

    // Screen points are pixels of the target from its bottom left, z the distance in
    // front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;

    // Draws once into the target now (the current graphics; nothing without one).
    void Render();

    std::uint64_t Sequence() const { return sequence_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    float depth_ = 0;
    std::uint32_t cullingMask_ = 0xFFFFFFFFu;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_ = Color::Black();
    std::shared_ptr<RenderTexture> target_;
    float orthographicSize_ = 5;
    float near_ = 0.3f;
    float far_ = 1000;
    std::optional<float> aspect_;
    std::uint64_t sequence_;
    Graphics* graphics_ = nullptr;
};

}  // namespace Quillane::Host
