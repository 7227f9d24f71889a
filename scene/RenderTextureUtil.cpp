/*
 * Fits requested texture sizes under a cap, then borrows the textures from the graphics' pool and
 * returns them there. The settings are read from the scene's globals on each request, so a change
 * counts from the next one.
 */
#include "scene/RenderTextureUtil.h"

#include <algorithm>
#include <cstdint>

#include "host/graphics/Graphics.h"
#include "scene/Scene2DGlobals.h"

namespace Quillane::Player {
namespace {

constexpr int lowMemoryMb = 1900;

}  // namespace

RenderTextureSettings& RenderTextureUtil::Settings() {
    return Scene2DGlobals::Current().renderTextures;
}

RenderTextureUtil::Size RenderTextureUtil::CappedSize(int width, int height,
                                                      const RenderTextureSettings& settings) {
    // A small device keeps the smaller of its own limit and the low-memory cap.
    const int cap = std::min(settings.maxTextureSize, settings.systemMemoryMb < lowMemoryMb ? 1024 : 2048);
    // Only the longer side is checked, and a square takes the second branch. With a cap of 2048,
    // 1000 × 4000 becomes 512 × 2048.
    if (width < height && height > cap) {
        // The product is taken in 64 bits, since cap times side can exceed the int range.
        width = static_cast<int>(std::int64_t{cap} * width / height);
        height = cap;
    } else if (width > cap) {
        height = static_cast<int>(std::int64_t{cap} * height / width);
        width = cap;
    }
    // Rounding down can reach 0: 1 × 5000 would become 0 × 2048, so each side is kept at 1 or
    // more.
    return {std::max(width, 1), std::max(height, 1)};
}

RenderTextureUtil::Texture RenderTextureUtil::GetTemporary(int width, int height, bool /*force16Bit*/,
                                                           bool /*keepQuality*/, bool /*alpha*/) {
    Host::Graphics* graphics = Host::Graphics::Current();
    if (!graphics) return nullptr;
    const RenderTextureSettings& settings = Settings();
    const Size size = CappedSize(width, height, settings);
    return graphics->Temporaries().Get(size.width, size.height, Host::TextureFormat::RGBA8);
}

void RenderTextureUtil::Release(const Texture& texture) {
    if (!texture) return;
    if (Host::Graphics* graphics = Host::Graphics::Current()) graphics->Temporaries().Release(texture);
}

}  // namespace Quillane::Player
