/*
 * Adds replaceable and readable pixels to a texture whose format is fixed as RGBA8, the one format
 * the base class accepts bytes for. Changes are checked first and then sent to the same device
 * handle, so code holding that handle needn't fetch it again.
 */
#include "host/graphics/Texture2D.h"

#include "host/graphics/Graphics.h"

namespace Quillane::Host {

Texture2D::Texture2D(std::shared_ptr<GraphicsDevice> device, int width, int height,
                     std::span<const std::uint8_t> rgba8, FilterMode filter, WrapMode wrap)
    : Texture(std::move(device), {width, height, TextureFormat::RGBA8, filter, wrap}, rgba8) {}

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height, std::span<const std::uint8_t> rgba8,
                                             FilterMode filter, WrapMode wrap) {
    return std::make_shared<Texture2D>(Graphics::Require().SharedDevice(), width, height, rgba8, filter,
                                       wrap);
}

void Texture2D::SetPixels(std::span<const std::uint8_t> rgba8) {
    CheckBytes(description_, rgba8);
    device_->UpdateTexture(handle_, description_, rgba8);
}

void Texture2D::Resize(int width, int height, std::span<const std::uint8_t> rgba8) {
    CheckSize(width, height);
    // The checks run on a copy, so bytes of the wrong length throw while description_ still
    // matches the device.
    TextureDescription resized = description_;
    resized.width = width;
    resized.height = height;
    CheckBytes(resized, rgba8);
    description_ = resized;
    device_->UpdateTexture(handle_, description_, rgba8);
}

std::vector<Color> Texture2D::ReadPixels() const {
    // Pixels are read through a target, so a temporary one is put over the texture and destroyed
    // after the read.
    const DeviceTarget target = device_->CreateTarget(handle_);
    std::vector<Color> pixels = ReadThrough(target);
    device_->DestroyTarget(target);
    return pixels;
}

}  // namespace Quillane::Host
