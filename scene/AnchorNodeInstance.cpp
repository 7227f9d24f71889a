/*
 * Reads an anchor's world scale and position from its layer transform, asking for that transform
 * anew on each call.
 */
#include "scene/AnchorNodeInstance.h"

#include <cmath>

namespace Quillane::Player::Scene2DNodes {

float AnchorNodeInstance::WorldScale() const {
    const Host::Transform* transform = GetLayerTransform(layer_);
    // A mirrored layer with x scale -2 yields 2.
    return transform ? std::fabs(transform->LossyScale().x) : 1.0f;
}

Host::Vector2 AnchorNodeInstance::WorldPosition() const {
    const Host::Transform* transform = GetLayerTransform(layer_);
    if (!transform) return {0, 0};
    const Host::Vector3 p = transform->Position();
    return {p.x, p.y};
}

}  // namespace Quillane::Player::Scene2DNodes
