/*
 * Flattens a posed skeleton into per-page triangle lists and answers queries on them. Build walks
 * the slots in order, so batch order and index order are paint order, which Probe relies on when
 * it searches backwards. The first count_ entries of batches_ are live; later ones hold stale data
 * kept for its capacity. Build reads bone world transforms, so UpdateWorldTransform must run after
 * a pose change, and it indexes bones, weights and triangles without the checks SkeletonCheck
 * makes.
 */
#include "scene/skeleton/DrawList.h"

namespace Quillane::Player::Skeletal {
namespace {

using Host::Vector2;

// Twice the signed area of a, b, p: (0,0), (4,0), (0,3) gives 12, and the reverse order gives -12.
float Cross(Vector2 a, Vector2 b, Vector2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

}  // namespace

DrawList::Batch& DrawList::BatchFor(int page) {
    // Only the last batch can grow: pages 0, 0, 1, 0 make three batches, as joining the last to
    // the first would paint it under page 1.
    if (count_ > 0 && batches_[count_ - 1].page == page) return batches_[count_ - 1];
    // Growing may move the batches, so a returned reference holds only until the next call.
    if (count_ == batches_.size()) batches_.emplace_back();
    Batch& batch = batches_[count_++];
    batch.page = page;
    batch.positions.clear();
    batch.uvs.clear();
    batch.colours.clear();
    batch.indices.clear();
    return batch;
}

void DrawList::Build(const Skeleton& skeleton) {
    count_ = 0;
    const auto& bones = skeleton.Bones();
    const auto& slotData = skeleton.Data().slots;
    const auto& slots = skeleton.Slots();
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const BoundDisplay* display = slots[s].Current();
        if (!display || display->page < 0 || !display->data) continue;
        const Host::Color colour = slots[s].colour;
        // Skipping before BatchFor keeps a hidden slot from splitting a batch or catching a Probe.
        if (colour.a <= 0) continue;
        const Affine& world = bones[static_cast<std::size_t>(slotData[s].bone)].world;
        const DisplayData& data = *display->data;
        Batch& batch = BatchFor(display->page);
        // Indices count within the batch: after 8 vertices a region adds 8, 9, 10, 8, 10, 11.
        const auto base = static_cast<std::uint32_t>(batch.positions.size());

        if (data.kind == DisplayData::Kind::Region) {
            for (int i = 0; i < 4; ++i) {
                const Vector2 p = world.Apply(display->corners[i]);
                batch.positions.push_back({p.x, p.y, 0});
                batch.uvs.push_back(display->cornerUvs[i]);
                batch.colours.push_back(colour);
            }
            for (const std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(base + i);
            continue;
        }

        const std::size_t count = data.VertexCount();
        if (data.Weighted()) {
            // The weights are one flat list, so w runs on across vertices: counts {2, 1} give
            // vertex 0 weights 0 and 1, vertex 1 weight 2.
            std::size_t w = 0;
            for (std::size_t v = 0; v < count; ++v) {
                Vector2 p{};
                for (int k = 0; k < data.weightCounts[v]; ++k, ++w) {
                    const BoneWeight& bw = data.weights[w];
                    // Weights are not normalised: points at x 10 and 20 weighted 0.25 and 0.75
                    // give 17.5, but a sum below 1 pulls the vertex towards the origin.
                    p = p + bones[static_cast<std::size_t>(bw.bone)].world.Apply({bw.x, bw.y}) * bw.weight;
                }
                batch.positions.push_back({p.x, p.y, 0});
            }
        } else {
            for (const Vector2 local : data.vertices) {
                const Vector2 p = world.Apply(local);
                batch.positions.push_back({p.x, p.y, 0});
            }
        }
        for (std::size_t v = 0; v < count; ++v) {
            // Padding keeps uvs as long as positions; a short list would shift the uvs of later
            // slots in the batch.
            batch.uvs.push_back(v < display->uvs.size() ? display->uvs[v] : Vector2{});
            batch.colours.push_back(colour);
        }
        for (const std::uint32_t i : data.triangles) batch.indices.push_back(base + i);
    }
}

bool DrawList::GetBounds(Host::Bounds& bounds) const {
    bool any = false;
    for (const Batch& batch : Batches()) {
        for (const Host::Vector3& p : batch.positions) {
            // Starting from the first point keeps the caller's old box out of the result.
            if (!any) bounds = {p, p};
            bounds.Encapsulate(p);
            any = true;
        }
    }
    if (!any) bounds = {};
    return any;
}

std::optional<DrawList::Hit> DrawList::Probe(Vector2 point) const {
    for (std::size_t b = count_; b-- > 0;) {
        const Batch& batch = batches_[b];
        for (std::size_t t = batch.indices.size() / 3; t-- > 0;) {
            const std::uint32_t i0 = batch.indices[3 * t], i1 = batch.indices[3 * t + 1],
                                i2 = batch.indices[3 * t + 2];
            const Vector2 a{batch.positions[i0].x, batch.positions[i0].y};
            const Vector2 c{batch.positions[i1].x, batch.positions[i1].y};
            const Vector2 d{batch.positions[i2].x, batch.positions[i2].y};
            const float area = Cross(a, c, d);
            if (area == 0) continue;
            // Dividing by the signed area makes the weights positive inside for either winding, so
            // mirrored triangles hit too. For (0,0), (4,0), (0,4) and point (1,1) they are 0.5,
            // 0.25, 0.25; a point on an edge counts as inside.
            const float w0 = Cross(c, d, point) / area, w1 = Cross(d, a, point) / area;
            const float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            const Vector2 uv = batch.uvs[i0] * w0 + batch.uvs[i1] * w1 + batch.uvs[i2] * w2;
            return Hit{batch.page, uv};
        }
    }
    return std::nullopt;
}

}  // namespace Quillane::Player::Skeletal
