#pragma once

#include "host/Color.h"
#include "host/graphics/GraphicsDevice.h"

#include <memory>
#include <string>
#include <vector>

namespace Quillane::Host {

// What every texture has: a size, a format, sampling, and the device object. Rows are
// stored bottom first (v = 0 at the bottom), as the scene's coordinates assume.
class Texture {
public:
    virtual ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // The largest width or height accepted.
    static constexpr int MaxSize = 8192;

    int Width() const { return description_.width; }
    int Height() const { return description_.height; }
    TextureFormat Format() const { return description_.format; }
    FilterMode Filter() const { return description_.filter; }
    WrapMode Wrap() const { return description_.wrap; }
    void SetFilter(FilterMode filter);
    void SetWrap(WrapMode wrap);
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    DeviceTexture Handle() const { return handle_; }

protected:
    // Throws std::invalid_argument for a size outside 1..MaxSize or RGBA8 bytes of the
    // wrong length.
    Texture(std::shared_ptr<GraphicsDevice> device, TextureDescription description,
            std::span<const std::uint8_t> rgba8);
    static void CheckSize(int width, int height);
    static void CheckBytes(const TextureDescription& description, std::span<const std::uint8_t> rgba8);
    // Reads the texture through a target over it, bottom row first.
    std::vector<Color> ReadThrough(DeviceTarget target) const;

    std::shared_ptr<GraphicsDevice> device_;
    TextureDescription description_;
    DeviceTexture handle_ = 0;

private:
    std::string name_;
};

}  // namespace Quillane::Host
