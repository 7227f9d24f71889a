/*
 * Implements the device interface without any graphics library behind it: creating hands out a
 * number, while uploading, clearing, presenting and destroying do nothing. Objects of different
 * kinds take their ids from one counter, so a texture followed by a buffer gets 1 and 2. The draw
 * counter is the only other thing that changes.
 */
#pragma once

#include "host/graphics/GraphicsDevice.h"

#include <cstdint>
#include <string>

namespace Quillane::Host {

// A device that keeps no pixels: every object gets an id, draws are counted, read-backs
// give transparent black. The scene's logic runs on it exactly as on a real device.
class NullDevice final : public GraphicsDevice {
public:
    const std::string& Description() const override { return description_; }
    bool DrawsPixels() const override { return false; }
    bool HasWindow() const override { return false; }

    DeviceTexture CreateTexture(const TextureDescription&, std::span<const std::uint8_t>) override {
        return Next();
    }
    void UpdateTexture(DeviceTexture, const TextureDescription&, std::span<const std::uint8_t>) override {}
    void SetSampling(DeviceTexture, FilterMode, WrapMode) override {}
    void DestroyTexture(DeviceTexture) override {}
    DeviceTarget CreateTarget(DeviceTexture) override { return Next(); }
    void DestroyTarget(DeviceTarget) override {}
    // The sources are not looked at, so a shader with errors gets a program id here too.
    DeviceProgram CreateProgram(std::string_view, std::string_view) override { return Next(); }
    // OpenGL also answers -1 for a uniform name the program does not have.
    int UniformLocation(DeviceProgram, const char*) override { return -1; }
    void DestroyProgram(DeviceProgram) override {}
    DeviceBuffer CreateBuffer() override { return Next(); }
    void UploadBuffer(DeviceBuffer, std::span<const Vertex>, std::span<const std::uint32_t>) override {}
    void DestroyBuffer(DeviceBuffer) override {}
    int UniformBlockIndex(DeviceProgram, const char*) override { return -1; }
    DeviceBuffer CreateUniformBuffer() override { return Next(); }
    void UploadUniformBuffer(DeviceBuffer, std::span<const std::byte>) override {}
    void DestroyUniformBuffer(DeviceBuffer) override {}
    void BeginTarget(DeviceTarget, int, int) override {}
    void Clear(Color) override {}
    // Counts the call without reading it, so a draw with no indices counts as well.
    void Draw(const DrawCall&) override { ++drawCount_; }
    void ReadPixels(DeviceTarget, int, int, std::span<float> out) override;
    void ReadPixels8(DeviceTarget, int, int, std::span<std::uint8_t> out) override;
    void Finish() override {}
    void Present() override {}

    // Draws since the device was made.
    std::uint64_t DrawCount() const { return drawCount_; }

private:
    // Raised before use, so the first id is 1; 0 stays free to mean "no object", which Mesh relies
    // on when it tests its buffer.
    std::uint32_t Next() { return ++lastId_; }

    std::string description_ = "null";
    std::uint32_t lastId_ = 0;
    std::uint64_t drawCount_ = 0;
};

}  // namespace Quillane::Host
