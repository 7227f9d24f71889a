/*
 * Pairs a texture that starts without pixel data with a device target drawing into it, and ends
 * the target with the object. The static functions reach the device or the pool through the
 * current graphics.
 */
#include "host/graphics/RenderTexture.h"

#include "host/graphics/Graphics.h"

namespace Quillane::Host {

RenderTexture::RenderTexture(std::shared_ptr<GraphicsDevice> device, int width, int height,
                             TextureFormat format)
    : Texture(std::move(device), {width, height, format, FilterMode::Bilinear, WrapMode::Clamp}, {}) {
    target_ = device_->CreateTarget(handle_);
}

RenderTexture::~RenderTexture() {
    // Runs before the base class destructor, so the target goes first.
    device_->DestroyTarget(target_);
}

std::shared_ptr<RenderTexture> RenderTexture::Create(int width, int height, TextureFormat format) {
    return std::make_shared<RenderTexture>(Graphics::Require().SharedDevice(), width, height, format);
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, TextureFormat format) {
    return Graphics::Require().Temporaries().Get(width, height, format);
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    // Without current graphics there is no pool to return to, and the call does nothing.
    if (Graphics* graphics = Graphics::Current()) graphics->Temporaries().Release(texture);
}

}  // namespace Quillane::Host
