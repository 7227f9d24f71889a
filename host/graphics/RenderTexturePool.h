#pragma once

#include "host/graphics/RenderTexture.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Quillane::Host {

// Render textures lent for a moment (a capture, a transition) and given back. A
// returned texture waits for the next request of the same size and format; at most
// KeptFree wait, the oldest going first. Sizes are capped at MaxSize per side.
class RenderTexturePool {
public:
    static constexpr std::size_t KeptFree = 8;
    static constexpr int MaxSize = 4096;

    explicit RenderTexturePool(std::shared_ptr<GraphicsDevice> device) : device_(std::move(device)) {}

    // A texture of that size (each side capped at MaxSize; std::invalid_argument below 1).
    // Its pixels are whatever the last user left.
    std::shared_ptr<RenderTexture> Get(int width, int height, TextureFormat format);
    // Gives a texture back; one that is not on loan from this pool is ignored.
    void Release(const std::shared_ptr<RenderTexture>& texture);

    std::size_t LentCount() const { return lent_.size(); }
    std::size_t FreeCount() const { return free_.size(); }

private:
    std::shared_ptr<GraphicsDevice> device_;
    std::vector<std::shared_ptr<RenderTexture>> lent_;
    std::vector<std::shared_ptr<RenderTexture>> free_;
};

}  // namespace Quillane::Host
