#pragma once

#include "host/graphics/Texture.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Quillane::Host {

// A picture uploaded from RGBA8 bytes, bottom row first.
class Texture2D final : public Texture {
public:
    Texture2D(std::shared_ptr<GraphicsDevice> device, int width, int height,
              std::span<const std::uint8_t> rgba8, FilterMode filter = FilterMode::Bilinear,
              WrapMode wrap = WrapMode::Clamp);

    // On the current graphics' device.
    static std::shared_ptr<Texture2D> Create(int width, int height, std::span<const std::uint8_t> rgba8,
                                             FilterMode filter = FilterMode::Bilinear,
                                             WrapMode wrap = WrapMode::Clamp);
    // Replaces the pixels, keeping the size (std::invalid_argument for bytes of another size).
    void SetPixels(std::span<const std::uint8_t> rgba8);
    // A new size and its pixels.
    void Resize(int width, int height, std::span<const std::uint8_t> rgba8);

    // The pixels as the device holds them, bottom row first (transparent black on a
    // device without pixels).
    std::vector<Color> ReadPixels() const;
};

}  // namespace Quillane::Host
