#pragma once

#include "host/Color.h"
#include "host/Context.h"
#include "host/graphics/GraphicsDevice.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/RenderTexture.h"
#include "host/graphics/RenderTexturePool.h"
#include "host/graphics/SceneRenderer.h"
#include "host/graphics/ShaderLibrary.h"
#include "host/graphics/Texture2D.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Quillane::Host {

class BatchRenderer;
class Camera;
class SpriteRenderer;

// The graphics of one context: the device, our shaders, the built-in white and black
// textures, the pool of temporary render textures, and the enabled cameras and
// renderers. RenderFrame draws every enabled camera by depth; cameras without a target
// draw into a half-float picture of the screen, which is then copied to the window (or,
// headless, to an RGBA8 screen texture). A camera whose target is RGBA8 draws through a
// half-float texture of the same size too, so blends that leave 0..1 on the way come
// out exact and are clamped only at the end.
class Graphics {
public:
    // Throws GraphicsError when the built-in shaders cannot be loaded, and
    // std::invalid_argument for a screen size outside 1..Texture::MaxSize.
    Graphics(std::shared_ptr<GraphicsDevice> device, int screenWidth, int screenHeight);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    // Makes a Graphics the context's own.
    static Graphics& Install(Context& context, std::shared_ptr<GraphicsDevice> device, int screenWidth,
                             int screenHeight);
    static Graphics* Current();
    // Current(), or std::logic_error when there is none.
    static Graphics& Require();

    GraphicsDevice& Device() const { return *device_; }
    const std::shared_ptr<GraphicsDevice>& SharedDevice() const { return device_; }
    ShaderLibrary& Shaders() { return shaders_; }
    RenderTexturePool& Temporaries() { return temporaries_; }

    int ScreenWidth() const { return screenWidth_; }
    int ScreenHeight() const { return screenHeight_; }
    void SetScreenSize(int width, int height);

    const std::shared_ptr<Texture2D>& WhiteTexture() const { return white_; }
    const std::shared_ptr<Texture2D>& BlackTexture() const { return black_; }

    // A material of the named shader, or nullptr when there is no such shader.
    std::shared_ptr<Material> CreateMaterial(std::string_view shaderName);

    // Every enabled camera by depth, then shows the screen; batch renderers' batches are
    // dropped afterwards (they are drawn in one frame).
    void RenderFrame();
    // One camera into its target now.
    void Render(Camera& camera);
    // What the screen shows, bottom row first.
    std::vector<Color> ReadScreen();
    // The same as 8-bit RGBA (see GraphicsDevice::ReadPixels8), into out, resized to fit.
    void ReadScreenRgba8(std::vector<std::uint8_t>& out);

    // The renderers the last camera drew, in drawing order.
    const std::vector<SpriteRenderer*>& LastDrawOrder() const { return sceneRenderer_.LastOrder(); }

    void AddRenderer(SpriteRenderer& renderer);
    void RemoveRenderer(SpriteRenderer& renderer);
    void AddBatchRenderer(BatchRenderer& renderer);
    void RemoveBatchRenderer(BatchRenderer& renderer);
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);

private:
    void DrawCamera(Camera& camera);
    void Copy(const Texture& source, DeviceTarget target, int width, int height);
    void EnsureScreenBuffers();
    void ShowScreen();

    std::shared_ptr<GraphicsDevice> device_;
    ShaderLibrary shaders_;
    RenderTexturePool temporaries_;
    int screenWidth_;
    int screenHeight_;
    std::shared_ptr<Texture2D> white_;
    std::shared_ptr<Texture2D> black_;
    std::shared_ptr<Material> copyMaterial_;
    std::shared_ptr<Mesh> fullScreenQuad_;
    std::shared_ptr<RenderTexture> screenScene_;
    std::shared_ptr<RenderTexture> screenOutput_;
    std::vector<SpriteRenderer*> renderers_;
    std::vector<BatchRenderer*> batchRenderers_;
    std::vector<Camera*> cameras_;
    std::vector<Camera*> frameCameras_;
    SceneRenderer sceneRenderer_;
    DrawCall copyCall_;
};

}  // namespace Quillane::Host
