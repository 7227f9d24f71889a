#pragma once

#include "host/graphics/Texture.h"

#include <memory>

namespace Quillane::Player {

enum class GraphicsApi { OpenGLES2, OpenGLES3, Vulkan, Other };

// The phone engine's render thread as the Android back end sees it.
class IAndroidRenderThread {
public:
    using RenderEventCallback = void (*)(int eventId);

    virtual ~IAndroidRenderThread() = default;

    virtual GraphicsApi CurrentApi() = 0;
    // Runs callback(eventId) on the render thread, later.
    virtual void IssuePluginEvent(RenderEventCallback callback, int eventId) = 0;
    // A texture object over an existing GL ES texture (RGBA8, no mipmaps, linear colour).
    virtual std::shared_ptr<Host::Texture> WrapTexture(int textureId, int width, int height) = 0;
};

}  // namespace Quillane::Player
