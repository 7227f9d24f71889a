#pragma once

#include <memory>

#include "host/graphics/RenderTexture.h"

namespace Quillane::Player {

// The device figures the size of the scene's temporary textures follows: the largest
// texture side and the memory of the device (below 1900 MB the scene keeps its captures
// small). Kept in the scene's globals.
struct RenderTextureSettings {
    int maxTextureSize = Host::Texture::MaxSize;
    int systemMemoryMb = 4096;
};

// Temporary render textures of the scene (transition captures, imposters), from the
// graphics' pool and back to it.
class RenderTextureUtil {
public:
    using Texture = std::shared_ptr<Host::RenderTexture>;

    // The side cap (2048, or 1024 below 1900 MB of memory, never above the device's
    // largest texture) keeps the aspect. The 16-bit formats a caller may ask for (forced,
    // or below 1900 MB unless keepQuality) are not among our device's render formats, so
    // every texture has the default one. None without graphics.
    static Texture GetTemporary(int width, int height, bool force16Bit, bool keepQuality, bool alpha);
    // An empty texture is ignored.
    static void Release(const Texture& texture);

    static RenderTextureSettings& Settings();

    // The size GetTemporary gives for width × height under the settings.
    struct Size {
        int width;
        int height;
    };
    static Size CappedSize(int width, int height, const RenderTextureSettings& settings);
};

}  // namespace Quillane::Player
