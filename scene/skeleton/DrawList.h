#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "host/Color.h"
#include "host/Vector.h"
#include "host/graphics/Bounds.h"
#include "scene/skeleton/Skeleton.h"

namespace Quillane::Player::Skeletal {

// The triangles a skeleton draws, in slot draw order, cut into batches where the atlas
// page changes; positions in skeleton space, colours the slot colours. The batches are
// kept and refilled, so a steady character rebuilds without allocating.
class DrawList {
public:
    struct Batch {
        int page = -1;
        std::vector<Host::Vector3> positions;
        std::vector<Host::Vector2> uvs;
        std::vector<Host::Color> colours;
        std::vector<std::uint32_t> indices;
    };
    // Where a point lands on the front-most drawn triangle.
    struct Hit {
        int page = -1;
        Host::Vector2 uv;
    };

    void Build(const Skeleton& skeleton);
    std::span<const Batch> Batches() const { return {batches_.data(), count_}; }
    // The box around every drawn vertex; false when nothing is drawn.
    bool GetBounds(Host::Bounds& bounds) const;
    // The front-most triangle under the point (skeleton space), with the page coordinates
    // there.
    std::optional<Hit> Probe(Host::Vector2 point) const;

private:
    Batch& BatchFor(int page);

    std::vector<Batch> batches_;
    std::size_t count_ = 0;
    std::vector<Host::Vector2> scratch_;
};

}  // namespace Quillane::Player::Skeletal
