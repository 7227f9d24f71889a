/*
 * Draw gathers one item per visible sprite renderer and one per batch, sorts them by depth, then
 * prepares and draws each through a single reused draw call. World matrices are captured while
 * gathering and used again for the final transform. Only sprite renderers enter the recorded
 * order; batches are drawn without being listed.
 */
#include "host/graphics/SceneRenderer.h"

#include "host/GameObject.h"
#include "host/graphics/BatchRenderer.h"
#include "host/graphics/Camera.h"
#include "host/graphics/SpriteRenderer.h"

#include <algorithm>

namespace Quillane::Host {

namespace {

bool Sees(std::uint32_t mask, const GameObject& object) {
    // One mask bit per layer: layer 3 is seen when the mask has bit 8 set. The layer must lie in
    // 0..31 for the shift to be defined.
    return object.ActiveInHierarchy() && ((mask >> object.Layer()) & 1u);
}

float ViewZ(const Matrix4x4& view, const Matrix4x4& world) {
    // Column 3 holds the translation, so depth is measured at the object's origin and not at its
    // nearest edge.
    return view.MultiplyPoint({world.At(0, 3), world.At(1, 3), world.At(2, 3)}).z;
}

}  // namespace

void SceneRenderer::Draw(const Camera& camera, std::span<SpriteRenderer* const> renderers,
                         std::span<BatchRenderer* const> batchRenderers, GraphicsDevice& device,
                         DeviceTexture white, DeviceTexture black) {
    items_.clear();
    order_.clear();
    const Matrix4x4 view = camera.WorldToCameraMatrix();
    const std::uint32_t mask = camera.CullingMask();
    for (SpriteRenderer* renderer : renderers) {
        if (!Sees(mask, renderer->Object()) || !renderer->GetMaterial()) continue;
        const Matrix4x4 world = renderer->Object().GetTransform().LocalToWorldMatrix();
        // Exactly one of the two renderer pointers is set; the draw loop tells the kinds apart by
        // it.
        items_.push_back({ViewZ(view, world), renderer->Sequence(), 0, renderer, nullptr, world});
    }
    for (BatchRenderer* renderer : batchRenderers) {
        if (!Sees(mask, renderer->Object()) || !renderer->GetMaterial()) continue;
        const auto& batches = renderer->Batches();
        for (std::size_t i = 0; i < batches.size(); ++i) {
            items_.push_back({ViewZ(view, batches[i].world), renderer->Sequence(), i, nullptr, renderer,
                              batches[i].world});
        }
    }
    // std::sort does not keep equal items in place, so sequence and batch settle ties; otherwise
    // overlapping sprites at one depth could swap between frames.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.viewZ != b.viewZ) return a.viewZ > b.viewZ;
        if (a.sequence != b.sequence) return a.sequence < b.sequence;
        return a.batch < b.batch;
    });
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * view;
    for (const Item& item : items_) {
        // The call is shared by all items, so blocks left by the previous one must not reach this
        // draw.
        call_.blocks = {};
        if (item.renderer) {
            // A renderer that declines to prepare is neither drawn nor listed.
            if (!item.renderer->Prepare(call_, viewProjection * item.world, white, black)) continue;
            device.Draw(call_);
            order_.push_back(item.renderer);
        } else if (item.batchRenderer->Prepare(call_, item.batch, viewProjection * item.world, white,
                                               black)) {
            device.Draw(call_);
        }
    }
}

}  // namespace Quillane::Host
