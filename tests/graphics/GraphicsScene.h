#pragma once

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Host::Testing {

// A fresh context with graphics and a host. On the GL device (headless llvmpipe) the
// fixture fails, saying why, when EGL cannot start: these tests must not pass without
// pixels.
class GraphicsScene : public ::testing::Test {
protected:
    // true: the GL ES device; false: the null device.
    explicit GraphicsScene(bool gpu = true) : gpu_(gpu) {}
    void SetUp() override;

    Graphics& G() { return *graphics; }
    // A size × size RGBA8 (or half) target and a camera on it whose view maps world
    // x, y in 0..size onto its pixels one to one, looking along +z from z = -10.
    Camera& MakeCamera(int size, TextureFormat format = TextureFormat::RGBA8,
                       std::uint32_t mask = 0xFFFFFFFFu);
    // A texture whose texel (x, y) (y from the bottom) has the bytes texel(x, y).
    std::shared_ptr<Texture2D> MakeTexture(int width, int height,
                                           const std::function<std::array<std::uint8_t, 4>(int, int)>& texel);
    std::shared_ptr<Material> ImageMaterial();
    // An image renderer: the texture (white when null) over [x, x + w) × [y, y + h) at z.
    SpriteRenderer& MakeQuad(const std::string& name, std::shared_ptr<Texture> texture, float x, float y,
                             float z, float w, float h, std::shared_ptr<Material> material = nullptr);
    // A w × h quad of one colour (material colour rgb, vertex alpha a), normal blending.
    SpriteRenderer& MakeFlat(const std::string& name, float x, float y, float z, float w, float h,
                             Color color);

    // Pixel (x, y) of a read-back, bottom row first.
    static Color At(const std::vector<Color>& pixels, int width, int x, int y) {
        return pixels[static_cast<std::size_t>(y * width + x)];
    }

    ScopedContext context;
    Host host;
    std::shared_ptr<GraphicsDevice> device;
    Graphics* graphics = nullptr;

private:
    bool gpu_;
};

// The same scene on the null device.
class NullGraphicsScene : public GraphicsScene {
protected:
    NullGraphicsScene() : GraphicsScene(false) {}
};

}  // namespace Quillane::Host::Testing
