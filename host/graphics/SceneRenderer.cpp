#include "host/graphics/SceneRenderer.h"

#include "host/GameObject.h"
#include "host/graphics/Camera.h"
#include "host/graphics/SpriteRenderer.h"

#include <algorithm>

namespace Quillane::Host {

void SceneRenderer::Draw(const Camera& camera, std::span<SpriteRenderer* const> renderers,
                         GraphicsDevice& device, DeviceTexture white, DeviceTexture black) {
    items_.clear();
    order_.clear();
    const Matrix4x4 view = camera.WorldToCameraMatrix();
    const std::uint32_t mask = camera.CullingMask();
    for (SpriteRenderer* renderer : renderers) {
        const GameObject& object = renderer->Object();
        if (!object.ActiveInHierarchy() || !((mask >> object.Layer()) & 1u) || !renderer->GetMaterial())
            continue;
        const Matrix4x4 world = object.GetTransform().LocalToWorldMatrix();
        const float viewZ = view.MultiplyPoint({world.At(0, 3), world.At(1, 3), world.At(2, 3)}).z;
        items_.push_back({viewZ, renderer->Sequence(), renderer, world});
    }
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.viewZ != b.viewZ) return a.viewZ > b.viewZ;
        return a.sequence < b.sequence;
    });
    const Matrix4x4 viewProjection = camera.ProjectionMatrix() * view;
    for (const Item& item : items_) {
        if (!item.renderer->Prepare(call_, viewProjection * item.world, white, black)) continue;
        device.Draw(call_);
        order_.push_back(item.renderer);
    }
}

}  // namespace Quillane::Host
