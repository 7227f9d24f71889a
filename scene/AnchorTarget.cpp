/*
 * Resolves an object id and an anchor id to a position in the anchor layer's local space, filling
 * the result step by step and returning early with whatever was found.
 */
#include "scene/AnchorTarget.h"

#include "scene/Scene2D.h"

namespace Quillane::Player {

AnchorTarget AnchorTarget::Find(const Scene2D& scene, std::string_view targetId, std::string_view anchorId) {
    AnchorTarget target;
    target.object = scene.FindObject(targetId);
    if (!target.object) return target;
    auto* anchor = dynamic_cast<Scene2DNodes::AnchorNodeInstance*>(target.object->Root().FindNode(anchorId));
    const CameraNode* camera = scene.GetCameraNode();
    Host::Transform* layer = anchor && camera ? camera->GetLayerTransform(anchor->Layer()) : nullptr;
    // The anchor is stored only after this check, which keeps anchor and layer set or null
    // together.
    if (!layer) return target;
    target.anchor = anchor;
    target.layer = layer;
    const Host::Vector2 world = anchor->WorldPosition();
    const Host::Vector3 local = layer->InverseTransformPoint({world.x, world.y, 0});
    target.local = {local.x, local.y};
    return target;
}

}  // namespace Quillane::Player
