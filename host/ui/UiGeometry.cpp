/*
 * Turns rectangles into four vertices and six indices each. AddQuad cuts a rectangle to the
 * current clip, drops it if nothing visible is left, and appends it to the last batch or opens a
 * new one. The clip is applied at once, so SetClip must come before the quads it is meant for, and
 * Clear removes it too.
 */
#include "host/ui/UiGeometry.h"

#include <algorithm>

namespace Quillane::Host {

void UiGeometry::Clear() {
    vertices_.clear();
    indices_.clear();
    // The entries stay for reuse, so their textures are released here or they would be held past
    // the frame.
    for (std::size_t i = 0; i < batchCount_; ++i) batches_[i].texture.reset();
    batchCount_ = 0;
    clipSet_ = false;
}

void UiGeometry::SetClip(const Rect* clip) {
    clipSet_ = clip != nullptr;
    if (clip) clip_ = *clip;
}

void UiGeometry::AddQuad(const Rect& rect, float u0, float v0, float u1, float v1, Color color,
                         const std::shared_ptr<Texture>& texture) {
    Rect r = rect;
    if (clipSet_) {
        r.x0 = std::max(r.x0, clip_.x0);
        r.y0 = std::max(r.y0, clip_.y0);
        r.x1 = std::min(r.x1, clip_.x1);
        r.y1 = std::min(r.y1, clip_.y1);
        if (r.x0 >= r.x1 || r.y0 >= r.y1) return;
        const float du = rect.Width() != 0 ? (u1 - u0) / rect.Width() : 0;
        const float dv = rect.Height() != 0 ? (v1 - v0) / rect.Height() : 0;
        // Worked from the uncut rect: x 0..100 showing u 0..1, cut at x 25, gives du 0.01 and nu0
        // 0.25. The new values wait in locals because nu1 still needs the old u0.
        const float nu0 = u0 + (r.x0 - rect.x0) * du;
        const float nu1 = u0 + (r.x1 - rect.x0) * du;
        const float nv0 = v0 + (r.y0 - rect.y0) * dv;
        const float nv1 = v0 + (r.y1 - rect.y0) * dv;
        u0 = nu0;
        u1 = nu1;
        v0 = nv0;
        v1 = nv1;
    }
    if (r.x0 >= r.x1 || r.y0 >= r.y1 || color.a <= 0) return;
    // Compared with the last batch alone, which keeps the drawing order: textures A, B, A make
    // three batches.
    if (batchCount_ == 0 || batches_[batchCount_ - 1].texture != texture) {
        if (batchCount_ == batches_.size()) batches_.emplace_back();
        Batch& batch = batches_[batchCount_++];
        batch.texture = texture;
        batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
        batch.indexCount = 0;
    }
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back({r.x0, r.y0, 0, u0, v0, color.r, color.g, color.b, color.a});
    vertices_.push_back({r.x1, r.y0, 0, u1, v0, color.r, color.g, color.b, color.a});
    vertices_.push_back({r.x1, r.y1, 0, u1, v1, color.r, color.g, color.b, color.a});
    vertices_.push_back({r.x0, r.y1, 0, u0, v1, color.r, color.g, color.b, color.a});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
    batches_[batchCount_ - 1].indexCount += 6;
}

}  // namespace Quillane::Host
