/*
 * Owns one device texture and keeps its description in step with it. The constructor checks size
 * and bytes before creating the device object, and the destructor gives it back. Derived classes
 * reuse the checks for later changes and ReadThrough to fetch pixels.
 */
#include "host/graphics/Texture.h"

#include <stdexcept>
#include <string>

namespace Quillane::Host {

Texture::Texture(std::shared_ptr<GraphicsDevice> device, TextureDescription description,
                 std::span<const std::uint8_t> rgba8)
    : device_(std::move(device)), description_(description) {
    // The size check comes first, since CheckBytes multiplies width and height as unsigned numbers
    // and a negative one would wrap. A throw from either check leaves no device object behind to
    // release.
    CheckSize(description.width, description.height);
    CheckBytes(description, rgba8);
    handle_ = device_->CreateTexture(description_, rgba8);
}

Texture::~Texture() {
    device_->DestroyTexture(handle_);
}

void Texture::CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > MaxSize || height > MaxSize) {
        throw std::invalid_argument("texture size " + std::to_string(width) + "x" + std::to_string(height) +
                                    " is outside 1.." + std::to_string(MaxSize));
    }
}

void Texture::CheckBytes(const TextureDescription& description, std::span<const std::uint8_t> rgba8) {
    // No bytes is accepted for any format: the texture is then made without initial pixels.
    // Otherwise a 2x3 texture needs exactly 2 * 3 * 4 = 24 bytes.
    if (rgba8.empty()) return;
    const std::size_t expected =
        static_cast<std::size_t>(description.width) * static_cast<std::size_t>(description.height) * 4;
    if (description.format != TextureFormat::RGBA8 || rgba8.size() != expected) {
        throw std::invalid_argument("texture bytes: " + std::to_string(rgba8.size()) + " given, " +
                                    std::to_string(expected) + " RGBA8 bytes expected");
    }
}

void Texture::SetFilter(FilterMode filter) {
    description_.filter = filter;
    // The device call takes both settings together, so the unchanged wrap is passed along.
    device_->SetSampling(handle_, description_.filter, description_.wrap);
}

void Texture::SetWrap(WrapMode wrap) {
    description_.wrap = wrap;
    device_->SetSampling(handle_, description_.filter, description_.wrap);
}

std::vector<Color> Texture::ReadThrough(DeviceTarget target) const {
    const std::size_t count = static_cast<std::size_t>(Width()) * static_cast<std::size_t>(Height());
    std::vector<float> values(count * 4);
    device_->ReadPixels(target, Width(), Height(), values);
    std::vector<Color> pixels(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Four floats make one pixel: pixel 2 comes from values 8 to 11.
        pixels[i] = {values[i * 4], values[i * 4 + 1], values[i * 4 + 2], values[i * 4 + 3]};
    }
    return pixels;
}

}  // namespace Quillane::Host
