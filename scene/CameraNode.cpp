/*
 * Carries the camera's place and zoom to the layer transforms, weighted per layer. SetInfluence
 * stores a value by name, rebuilds the flat list of handles and reapplies; ApplyPosition and
 * ApplyScale let the base class act first and then overwrite the layers in that list. Until the
 * first SetInfluence the list is empty and the base result stands.
 */
#include "scene/CameraNode.h"

#include <algorithm>

namespace Quillane::Player {

CameraNode::CameraNode(const std::vector<std::unique_ptr<SceneLayer>>& layers)
    : TransformNodeInstance("Camera", nullptr), sceneLayers_(layers) {}

void CameraNode::Destroy() {
    TransformNodeInstance::Destroy();
    influences_.clear();
}

void CameraNode::ApplyScale() {
    TransformNodeInstance::ApplyScale();
    for (const LayerInfluence& entry : influences_) {
        Host::GameObject* object = entry.object.Get();
        if (!object) continue;
        // Zoom influence is held to 0..1: at 0.5 a camera scale of 3 gives 1 + 2 * 0.5 = 2, and an
        // influence of 2 still gives 3.
        const float c = std::clamp(entry.influence, 0.0f, 1.0f);
        object->GetTransform().SetLocalScale({1 + (scale_.x - 1) * c, 1 + (scale_.y - 1) * c, 1});
    }
}

void CameraNode::ApplyPosition() {
    TransformNodeInstance::ApplyPosition();
    for (const LayerInfluence& entry : influences_) {
        Host::GameObject* object = entry.object.Get();
        if (!object) continue;
        // Influence is not clamped for moves, so 2 shifts a layer twice as far; z passes
        // unweighted, which keeps the camera's depth.
        object->GetTransform().SetLocalPosition(
            {entry.influence * position_.x, entry.influence * position_.y, position_.z});
    }
}

Host::Transform* CameraNode::GetOrAdd(std::string_view layer) {
    const auto found =
        std::find_if(sceneLayers_.begin(), sceneLayers_.end(),
                     [layer](const std::unique_ptr<SceneLayer>& l) { return l->Name() == layer; });
    if (layer.empty() || found == sceneLayers_.end()) return nullptr;
    if (Host::Transform* existing = GetLayerTransform(layer)) return existing;
    Host::GameObject* root = (*found)->Root();
    if (!root) return nullptr;
    return AddLayerObject(layer, *root, "camera");
}

float CameraNode::GetInfluence(std::string_view layer) const {
    if (layer.empty()) return 1.0f;
    const auto found = influenceByLayer_.find(layer);
    return found == influenceByLayer_.end() ? 1.0f : found->second;
}

void CameraNode::SetInfluence(std::string_view layer, float influence) {
    if (!GetOrAdd(layer)) return;
    influenceByLayer_[std::string(layer)] = influence;
    influences_.clear();
    // A layer without a value of its own enters the list at 1.
    for (const auto& [name, object] : Layers()) influences_.push_back({object, GetInfluence(name)});
    ApplyPosition();
    ApplyScale();
}

void CameraNode::Shake(const std::vector<std::string>& layers, float x, float y) {
    // position_ does not include the shake, so reapplying it removes the last offset and shifts do
    // not add up from step to step.
    ApplyPosition();
    for (const std::string& name : layers) {
        // A layer the camera has no transform for is skipped, not created.
        Host::Transform* transform = GetLayerTransform(name);
        if (!transform) continue;
        const float influence = GetInfluence(name);
        transform->SetLocalPosition(transform->LocalPosition() +
                                    Host::Vector3{x * influence, y * influence, 0});
    }
}

}  // namespace Quillane::Player
