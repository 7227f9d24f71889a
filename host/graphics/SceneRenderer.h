#pragma once

#include "host/Matrix4x4.h"
#include "host/graphics/GraphicsDevice.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Quillane::Host {

class BatchRenderer;
class Camera;
class SpriteRenderer;

// Draws what one camera sees into the current target: the renderers on its layers and
// the batches of batch renderers there, back to front by view z (larger is farther),
// ties in creation order (a batch renderer's batches in their order). Its lists are
// kept between frames, so a steady scene draws without allocating.
class SceneRenderer {
public:
    void Draw(const Camera& camera, std::span<SpriteRenderer* const> renderers,
              std::span<BatchRenderer* const> batchRenderers, GraphicsDevice& device, DeviceTexture white,
              DeviceTexture black);

    // The renderers of the last Draw, in the order they were drawn.
    const std::vector<SpriteRenderer*>& LastOrder() const { return order_; }

private:
    struct Item {
        float viewZ;
        std::uint64_t sequence;
        std::size_t batch;
        SpriteRenderer* renderer;
        BatchRenderer* batchRenderer;
        Matrix4x4 world;
    };

    std::vector<Item> items_;
    std::vector<SpriteRenderer*> order_;
    DrawCall call_;
};

}  // namespace Quillane::Host
