#pragma once

#include "host/Color.h"
#include "host/Matrix4x4.h"
#include "host/graphics/GraphicsTypes.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Quillane::Host {

enum class UniformType : std::uint8_t { Int, Float, Vector4 };

struct UniformValue {
    int location = -1;
    UniformType type = UniformType::Float;
    float values[4] = {0, 0, 0, 0};
    int intValue = 0;
};

struct TextureBinding {
    int location = -1;
    DeviceTexture texture = 0;
};

// A uniform block of the program (its index) read from a uniform buffer.
struct UniformBlockBinding {
    int index = -1;
    DeviceBuffer buffer = 0;
};

// Everything one draw needs; the spans point into storage the caller keeps.
struct DrawCall {
    DeviceProgram program = 0;
    DeviceBuffer buffer = 0;
    int indexCount = 0;
    BlendState blend;
    int matrixLocation = -1;
    Matrix4x4 matrix;
    std::span<const UniformValue> uniforms;
    std::span<const TextureBinding> textures;
    std::span<const UniformBlockBinding> blocks;
};

struct TextureDescription {
    int width = 0;
    int height = 0;
    TextureFormat format = TextureFormat::RGBA8;
    FilterMode filter = FilterMode::Bilinear;
    WrapMode wrap = WrapMode::Clamp;
};

// The narrow layer between the renderer and the platform's graphics API. Textures take
// their rows bottom first; read-backs give them the same way.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    // "OpenGL ES 3.2 Mesa 22.3.6 (llvmpipe ...)", "null".
    virtual const std::string& Description() const = 0;
    virtual bool DrawsPixels() const = 0;
    // Whether target 0 is a window; without one the screen is a texture.
    virtual bool HasWindow() const = 0;

    // rgba8 holds width × height × 4 bytes for an RGBA8 texture, or is empty.
    virtual DeviceTexture CreateTexture(const TextureDescription& description,
                                        std::span<const std::uint8_t> rgba8) = 0;
    virtual void UpdateTexture(DeviceTexture texture, const TextureDescription& description,
                               std::span<const std::uint8_t> rgba8) = 0;
    virtual void SetSampling(DeviceTexture texture, FilterMode filter, WrapMode wrap) = 0;
    virtual void DestroyTexture(DeviceTexture texture) = 0;

    virtual DeviceTarget CreateTarget(DeviceTexture texture) = 0;
    virtual void DestroyTarget(DeviceTarget target) = 0;

    // Throws GraphicsError with the compiler's log.
    virtual DeviceProgram CreateProgram(std::string_view vertexSource, std::string_view fragmentSource) = 0;
    // -1 when the program has no such uniform.
    virtual int UniformLocation(DeviceProgram program, const char* name) = 0;
    virtual void DestroyProgram(DeviceProgram program) = 0;

    virtual DeviceBuffer CreateBuffer() = 0;
    virtual void UploadBuffer(DeviceBuffer buffer, std::span<const Vertex> vertices,
                              std::span<const std::uint32_t> indices) = 0;
    virtual void DestroyBuffer(DeviceBuffer buffer) = 0;

    // Uniform buffers hold the arrays a draw reads as a uniform block (more than the
    // plain uniforms of a program may hold). Their ids are their own, apart from the
    // mesh buffers'.
    // -1 when the program has no such block.
    virtual int UniformBlockIndex(DeviceProgram program, const char* name) = 0;
    virtual DeviceBuffer CreateUniformBuffer() = 0;
    virtual void UploadUniformBuffer(DeviceBuffer buffer, std::span<const std::byte> bytes) = 0;
    virtual void DestroyUniformBuffer(DeviceBuffer buffer) = 0;

    // Later draws and clears go to target (0: the window) over its whole size.
    virtual void BeginTarget(DeviceTarget target, int width, int height) = 0;
    virtual void Clear(Color color) = 0;
    virtual void Draw(const DrawCall& call) = 0;

    // Reads the target's pixels, bottom row first: 4 floats per pixel in out.
    virtual void ReadPixels(DeviceTarget target, int width, int height, std::span<float> out) = 0;
    // The same as 8-bit RGBA, 4 bytes per pixel: each channel clamped to 0..1 and rounded
    // to the nearest of 255 steps, NaN as 0. An 8-bit target reads as it is stored.
    virtual void ReadPixels8(DeviceTarget target, int width, int height, std::span<std::uint8_t> out) = 0;
    virtual void Finish() = 0;
    // Shows the window's frame; nothing without a window.
    virtual void Present() = 0;
};

}  // namespace Quillane::Host
