#pragma once

#include "host/graphics/GlSurface.h"
#include "host/graphics/GraphicsDevice.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Quillane::Host {

// The OpenGL ES 3 device. Every draw is transparent: blending on, no depth test, no
// face culling (our quads wind clockwise with y up). Half-float targets need GL ES 3.2
// or EXT_color_buffer_float; a context without them is refused.
class GlesDevice final : public GraphicsDevice {
public:
    // Takes over a surface whose context is current.
    explicit GlesDevice(std::unique_ptr<GlSurface> surface);
    ~GlesDevice() override;

    // Headless through EGL's surfaceless platform; throws GraphicsError when EGL cannot start.
    static std::shared_ptr<GlesDevice> CreateHeadless();
    // In a new SDL2 window; throws GraphicsError when SDL cannot open one.
    static std::shared_ptr<GlesDevice> CreateInWindow(const std::string& title, int width, int height);

    const std::string& Description() const override { return description_; }
    bool DrawsPixels() const override { return true; }
    bool HasWindow() const override { return surface_->HasWindow(); }
    GlSurface& Surface() const { return *surface_; }

    DeviceTexture CreateTexture(const TextureDescription& description,
                                std::span<const std::uint8_t> rgba8) override;
    void UpdateTexture(DeviceTexture texture, const TextureDescription& description,
                       std::span<const std::uint8_t> rgba8) override;
    void SetSampling(DeviceTexture texture, FilterMode filter, WrapMode wrap) override;
    void DestroyTexture(DeviceTexture texture) override;
    DeviceTarget CreateTarget(DeviceTexture texture) override;
    void DestroyTarget(DeviceTarget target) override;
    DeviceProgram CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) override;
    int UniformLocation(DeviceProgram program, const char* name) override;
    void DestroyProgram(DeviceProgram program) override;
    DeviceBuffer CreateBuffer() override;
    void UploadBuffer(DeviceBuffer buffer, std::span<const Vertex> vertices,
                      std::span<const std::uint32_t> indices) override;
    void DestroyBuffer(DeviceBuffer buffer) override;
    int UniformBlockIndex(DeviceProgram program, const char* name) override;
    DeviceBuffer CreateUniformBuffer() override;
    void UploadUniformBuffer(DeviceBuffer buffer, std::span<const std::byte> bytes) override;
    void DestroyUniformBuffer(DeviceBuffer buffer) override;
    void BeginTarget(DeviceTarget target, int width, int height) override;
    void Clear(Color color) override;
    void Draw(const DrawCall& call) override;
    void ReadPixels(DeviceTarget target, int width, int height, std::span<float> out) override;
    void ReadPixels8(DeviceTarget target, int width, int height, std::span<std::uint8_t> out) override;
    void Finish() override;
    void Present() override { surface_->Swap(); }

private:
    bool IsFloatTarget(DeviceTarget target) const;
    struct Buffer {
        std::uint32_t vertexArray = 0;
        std::uint32_t vertices = 0;
        std::uint32_t indices = 0;
        bool live = false;
    };

    void ApplyBlend(const BlendState& blend);

    std::unique_ptr<GlSurface> surface_;
    std::string description_;
    std::unordered_map<DeviceTexture, TextureFormat> textureFormats_;
    std::unordered_map<DeviceTarget, DeviceTexture> targetTextures_;
    std::vector<Buffer> buffers_;
    // GL names of the uniform buffers by id − 1; 0 marks a free entry.
    std::vector<std::uint32_t> uniformBuffers_;
    std::vector<std::uint8_t> readScratch_;
    std::vector<float> readFloats_;
    BlendState blend_;
    DeviceProgram program_ = 0;
};

}  // namespace Quillane::Host
