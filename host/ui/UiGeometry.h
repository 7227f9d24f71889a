#pragma once

#include "host/Color.h"
#include "host/graphics/GraphicsTypes.h"
#include "host/graphics/Texture.h"
#include "host/ui/UiRect.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillane::Host {

// The quads of one canvas frame in drawing order, gathered into runs of one texture.
// Quads are clipped to the current clip rectangle (a mask) on the way in, their texture
// coordinates cut to match. Cleared and refilled every frame; its storage is kept, so a
// steady screen gathers without allocating.
class UiGeometry {
public:
    struct Batch {
        std::shared_ptr<Texture> texture;  // nullptr: white
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    void Clear();
    // The canvas rectangle quads are cut to; an empty optional clip is the whole canvas.
    void SetClip(const Rect* clip);
    const Rect* Clip() const { return clipSet_ ? &clip_ : nullptr; }

    // A quad over rect showing the texture's (u0, v0) .. (u1, v1).
    void AddQuad(const Rect& rect, float u0, float v0, float u1, float v1, Color color,
                 const std::shared_ptr<Texture>& texture);

    const std::vector<Vertex>& Vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    const std::vector<Batch>& Batches() const { return batches_; }
    std::size_t BatchCount() const { return batchCount_; }
    std::size_t QuadCount() const { return vertices_.size() / 4; }

private:
    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    // Kept beyond batchCount_ so their shared pointers need no new storage next frame.
    std::vector<Batch> batches_;
    std::size_t batchCount_ = 0;
    Rect clip_;
    bool clipSet_ = false;
};

}  // namespace Quillane::Host
