/*
 * Converts float screen colours to bytes, and separately saves the current screen as a PNG from
 * pixels the graphics host already delivers as bytes.
 */
#include "media/ScreenPng.h"

#include <cmath>

#include "host/graphics/Graphics.h"
#include "media/PngEncoder.h"

namespace Quillane::Player {
namespace {

std::uint8_t ToByte(float value) {
    // Written as a negation so that NaN, which fails every comparison, also lands here.
    if (!(value > 0.0f)) return 0;
    if (value >= 1.0f) return 255;
    // Only values between 0 and 1 get here, so the result fits a byte; 0.5 gives 127.5, rounded to
    // 128.
    return static_cast<std::uint8_t>(std::lround(value * 255.0f));
}

}  // namespace

std::vector<std::uint8_t> ScreenToRgba8(std::span<const Host::Color> pixels) {
    std::vector<std::uint8_t> rgba(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        rgba[i * 4] = ToByte(pixels[i].r);
        rgba[i * 4 + 1] = ToByte(pixels[i].g);
        rgba[i * 4 + 2] = ToByte(pixels[i].b);
        rgba[i * 4 + 3] = ToByte(pixels[i].a);
    }
    return rgba;
}

void WriteScreenPng(const std::filesystem::path& path) {
    Host::Graphics& graphics = Host::Graphics::Require();
    std::vector<std::uint8_t> rgba;
    graphics.ReadScreenRgba8(rgba);
    PngEncoder::WriteFile(path, graphics.ScreenWidth(), graphics.ScreenHeight(), rgba);
}

}  // namespace Quillane::Player
