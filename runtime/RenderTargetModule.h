#pragma once

namespace Quillane::Host {
// host/graphics/RenderTexture.h; only referred to here.
class RenderTexture;
}  // namespace Quillane::Host

namespace Quillane::Player {

// Something that draws a layer of the story screen and can draw it once into a texture
// instead (the scene transitions use this to capture the screen).
class RenderTargetModule {
public:
    virtual ~RenderTargetModule() = default;
    // The depth of its camera: larger draws later.
    virtual int RenderOrder() = 0;
    // Draws once into texture, then back to the screen.
    virtual void SetRenderTexture(Host::RenderTexture* texture) = 0;
    virtual void SetRenderVisible(bool visible) = 0;

protected:
    RenderTargetModule() = default;
    RenderTargetModule(const RenderTargetModule&) = default;
    RenderTargetModule& operator=(const RenderTargetModule&) = default;
};

}  // namespace Quillane::Player
