/*
 * Draws the registered cameras into half-float textures and brings the result to the window, a
 * screen texture or a camera's own target. RenderFrame sorts the cameras and passes each to
 * DrawCamera, which picks the surface and leaves the scene to sceneRenderer_; ShowScreen then
 * copies screenScene_ out. EnsureScreenBuffers makes the screen textures on demand and has to run
 * before screenScene_ is used. Cameras and renderers are held as plain pointers, so they must be
 * removed before they die.
 */
#include "host/graphics/Graphics.h"

#include "host/graphics/BatchRenderer.h"
#include "host/graphics/Camera.h"
#include "host/graphics/GraphicsError.h"
#include "host/graphics/SpriteRenderer.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Quillane::Host {

namespace {

std::shared_ptr<Texture2D> PlainTexture(const std::shared_ptr<GraphicsDevice>& device, std::uint8_t level) {
    const std::array<std::uint8_t, 4> pixel{level, level, level, 255};
    return std::make_shared<Texture2D>(device, 1, 1, pixel, FilterMode::Point, WrapMode::Clamp);
}

}  // namespace

Graphics::Graphics(std::shared_ptr<GraphicsDevice> device, int screenWidth, int screenHeight)
    : device_(std::move(device)),
      shaders_(device_),
      temporaries_(device_),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight) {
    // The initialisers have already stored the size; this call adds the range check, which throws
    // before the textures below are made.
    SetScreenSize(screenWidth, screenHeight);
    white_ = PlainTexture(device_, 255);
    black_ = PlainTexture(device_, 0);
    std::shared_ptr<Shader> copy = shaders_.Find("Copy");
    if (!copy)
        throw GraphicsError("the built-in shader \"Copy\" could not be loaded from " + shaders_.Directory());
    copyMaterial_ = std::make_shared<Material>(copy);
    copyMaterial_->SetInt("_SrcBlend", 1);
    copyMaterial_->SetInt("_DstBlend", 0);
    fullScreenQuad_ = std::make_shared<Mesh>(device_);
    // With the identity matrix that Copy sets, corners at -1 and 1 span clip space, and uv (0, 0)
    // at the bottom left fits the bottom-first rows. Triangles 0-1-2 and 2-1-3 both wind
    // clockwise.
    const std::array<Vector3, 4> positions{{{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}}};
    const std::array<Vector2, 4> uvs{{{0, 0}, {0, 1}, {1, 0}, {1, 1}}};
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 2, 1, 3};
    fullScreenQuad_->SetVertices(positions);
    fullScreenQuad_->SetUVs(uvs);
    fullScreenQuad_->SetTriangles(indices);
}

Graphics::~Graphics() {
    // The lists own nothing, so their entries may outlive this object; clearing the back pointers
    // keeps them from reaching a destroyed Graphics.
    for (SpriteRenderer* renderer : renderers_) renderer->graphics_ = nullptr;
    for (BatchRenderer* renderer : batchRenderers_) renderer->graphics_ = nullptr;
    for (Camera* camera : cameras_) camera->graphics_ = nullptr;
}

Graphics& Graphics::Install(Context& context, std::shared_ptr<GraphicsDevice> device, int screenWidth,
                            int screenHeight) {
    return context.Set(std::make_unique<Graphics>(std::move(device), screenWidth, screenHeight));
}

Graphics* Graphics::Current() {
    return Context::Current().Find<Graphics>();
}

Graphics& Graphics::Require() {
    Graphics* graphics = Current();
    if (!graphics) throw std::logic_error("no graphics in the current context");
    return *graphics;
}

void Graphics::SetScreenSize(int width, int height) {
    // Checked before assigning, so a rejected size such as 0x600 leaves the old one in force. The
    // screen textures are replaced later, when EnsureScreenBuffers finds that they no longer fit.
    if (width < 1 || height < 1 || width > Texture::MaxSize || height > Texture::MaxSize) {
        throw std::invalid_argument("screen size " + std::to_string(width) + "x" + std::to_string(height));
    }
    screenWidth_ = width;
    screenHeight_ = height;
}

std::shared_ptr<Material> Graphics::CreateMaterial(std::string_view shaderName) {
    std::shared_ptr<Shader> shader = shaders_.Find(shaderName);
    return shader ? std::make_shared<Material>(std::move(shader)) : nullptr;
}

void Graphics::AddRenderer(SpriteRenderer& renderer) {
    if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end())
        renderers_.push_back(&renderer);
}

void Graphics::RemoveRenderer(SpriteRenderer& renderer) {
    std::erase(renderers_, &renderer);
}

void Graphics::AddBatchRenderer(BatchRenderer& renderer) {
    if (std::find(batchRenderers_.begin(), batchRenderers_.end(), &renderer) == batchRenderers_.end())
        batchRenderers_.push_back(&renderer);
}

void Graphics::RemoveBatchRenderer(BatchRenderer& renderer) {
    std::erase(batchRenderers_, &renderer);
}

void Graphics::AddCamera(Camera& camera) {
    if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}

void Graphics::RemoveCamera(Camera& camera) {
    std::erase(cameras_, &camera);
    std::erase(frameCameras_, &camera);
}

void Graphics::EnsureScreenBuffers() {
    const auto fits = [&](const std::shared_ptr<RenderTexture>& texture) {
        return texture && texture->Width() == screenWidth_ && texture->Height() == screenHeight_;
    };
    if (!fits(screenScene_)) {
        screenScene_ =
            std::make_shared<RenderTexture>(device_, screenWidth_, screenHeight_, TextureFormat::RGBAHalf);
        screenScene_->SetFilter(FilterMode::Point);
    }
    // With a window screenOutput_ stays null, and ShowScreen and the read-backs then use target 0.
    if (!device_->HasWindow() && !fits(screenOutput_)) {
        screenOutput_ =
            std::make_shared<RenderTexture>(device_, screenWidth_, screenHeight_, TextureFormat::RGBA8);
    }
}

void Graphics::Copy(const Texture& source, DeviceTarget target, int width, int height) {
    device_->BeginTarget(target, width, height);
    copyCall_.buffer = fullScreenQuad_->Upload();
    copyCall_.indexCount = fullScreenQuad_->IndexCount();
    copyCall_.matrix = Matrix4x4::Identity();
    // source takes the place of the material's own _MainTex. The call's spans point into
    // copyMaterial_, so the draw has to come before its next Prepare.
    copyMaterial_->Prepare(copyCall_, &source, white_->Handle(), black_->Handle());
    device_->Draw(copyCall_);
}

void Graphics::ShowScreen() {
    Copy(*screenScene_, screenOutput_ ? screenOutput_->Target() : 0, screenWidth_, screenHeight_);
}

void Graphics::DrawCamera(Camera& camera) {
    const std::shared_ptr<RenderTexture>& target = camera.TargetTexture();
    std::shared_ptr<RenderTexture> scratch;
    DeviceTarget surface = 0;
    int width = screenWidth_;
    int height = screenHeight_;
    if (!target) {
        EnsureScreenBuffers();
        surface = screenScene_->Target();
    } else {
        width = target->Width();
        height = target->Height();
        if (target->Format() == TextureFormat::RGBAHalf) {
            surface = target->Target();
        } else {
            // Why the detour matters: a channel that reaches 0.8 + 0.6 = 1.4 and is then halved
            // ends at 0.7, but clamped to 1 on the way it would end at 0.5.
            scratch = temporaries_.Get(width, height, TextureFormat::RGBAHalf);
            scratch->SetFilter(FilterMode::Point);
            // A pooled texture does not hold the target's picture, so a camera that clears nothing
            // needs it copied in first. With SolidColor the clear below would paint over it.
            if (camera.ClearFlags() == CameraClearFlags::Nothing)
                Copy(*target, scratch->Target(), width, height);
            surface = scratch->Target();
        }
    }
    device_->BeginTarget(surface, width, height);
    if (camera.ClearFlags() == CameraClearFlags::SolidColor) device_->Clear(camera.BackgroundColor());
    sceneRenderer_.Draw(camera, renderers_, batchRenderers_, *device_, white_->Handle(), black_->Handle());
    if (scratch) {
        // Copied out before the release, since the pool may hand the texture out again afterwards.
        Copy(*scratch, target->Target(), width, height);
        temporaries_.Release(scratch);
    }
}

void Graphics::RenderFrame() {
    frameCameras_.assign(cameras_.begin(), cameras_.end());
    // std::sort is not stable, so Sequence settles equal depths: depths 1, 0, 0 with sequences 1,
    // 2, 3 are drawn in the order 2, 3, 1.
    std::sort(frameCameras_.begin(), frameCameras_.end(), [](const Camera* a, const Camera* b) {
        if (a->Depth() != b->Depth()) return a->Depth() < b->Depth();
        return a->Sequence() < b->Sequence();
    });
    bool screenDrawn = false;
    for (Camera* camera : frameCameras_) {
        // Only the first camera without a target blacks out the screen; later ones draw over its
        // picture. One that clears nothing thus starts from black or from earlier cameras, not
        // from the last frame.
        if (!camera->TargetTexture() && !screenDrawn) {
            screenDrawn = true;
            EnsureScreenBuffers();
            device_->BeginTarget(screenScene_->Target(), screenWidth_, screenHeight_);
            device_->Clear(Color::Black());
        }
        DrawCamera(*camera);
    }
    // Stands before the early return, so batches are dropped even in a frame without a screen
    // camera.
    for (BatchRenderer* renderer : batchRenderers_) renderer->ClearBatches();
    if (!screenDrawn) return;
    ShowScreen();
    device_->Present();
}

void Graphics::Render(Camera& camera) {
    // Unlike RenderFrame, this neither blacks out the screen first, nor drops batches, nor
    // presents the window.
    DrawCamera(camera);
    if (!camera.TargetTexture()) ShowScreen();
}

std::vector<Color> Graphics::ReadScreen() {
    // Before the first frame screenOutput_ is still null, and without this call target 0 would be
    // read even when there is no window.
    EnsureScreenBuffers();
    const std::size_t count =
        static_cast<std::size_t>(screenWidth_) * static_cast<std::size_t>(screenHeight_);
    std::vector<float> values(count * 4);
    device_->ReadPixels(screenOutput_ ? screenOutput_->Target() : 0, screenWidth_, screenHeight_, values);
    std::vector<Color> pixels(count);
    // Four floats make a pixel: a 2x1 screen gives 8 values, and pixel 1 takes values 4 to 7.
    for (std::size_t i = 0; i < count; ++i) {
        pixels[i] = {values[i * 4], values[i * 4 + 1], values[i * 4 + 2], values[i * 4 + 3]};
    }
    return pixels;
}

void Graphics::ReadScreenRgba8(std::vector<std::uint8_t>& out) {
    EnsureScreenBuffers();
    out.resize(static_cast<std::size_t>(screenWidth_) * static_cast<std::size_t>(screenHeight_) * 4);
    device_->ReadPixels8(screenOutput_ ? screenOutput_->Target() : 0, screenWidth_, screenHeight_, out);
}

}  // namespace Quillane::Host
