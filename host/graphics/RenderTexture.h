#pragma once

#include "host/graphics/Texture.h"

#include <memory>
#include <span>
#include <vector>

namespace Quillane::Host {

// A texture cameras draw into: RGBA8, or RGBAHalf for values outside 0..1.
class RenderTexture final : public Texture {
public:
    RenderTexture(std::shared_ptr<GraphicsDevice> device, int width, int height,
                  TextureFormat format = TextureFormat::RGBA8);
    ~RenderTexture() override;

    // On the current graphics' device.
    static std::shared_ptr<RenderTexture> Create(int width, int height,
                                                 TextureFormat format = TextureFormat::RGBA8);
    // From the current graphics' pool of temporaries (see RenderTexturePool).
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height,
                                                       TextureFormat format = TextureFormat::RGBA8);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);

    DeviceTarget Target() const { return target_; }

    // Bottom row first; RGBA8 values come as n / 255.
    std::vector<Color> ReadPixels() const { return ReadThrough(target_); }
    // 4 floats per pixel into out (at least width × height × 4 of them).
    void ReadPixels(std::span<float> out) const { device_->ReadPixels(target_, Width(), Height(), out); }

private:
    DeviceTarget target_ = 0;
};

}  // namespace Quillane::Host
