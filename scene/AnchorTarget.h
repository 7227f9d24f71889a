#pragma once

#include <string_view>

#include "host/Transform.h"
#include "host/Vector.h"
#include "scene/AnchorNodeInstance.h"
#include "scene/SceneObject.h"

namespace Quillane::Player {

class Scene2D;

// What a move or follow to "an anchor of an object" aims at, looked up anew at every step
// so that a moving or vanished target is seen as it is now.
struct AnchorTarget {
    // The target object; nullptr when it does not exist.
    SceneObject* object = nullptr;
    // The anchor node and the camera node's transform of its layer; both set, or both
    // nullptr when the name is no anchor or its layer has no camera transform.
    Scene2DNodes::AnchorNodeInstance* anchor = nullptr;
    Host::Transform* layer = nullptr;
    // The anchor's world place in the layer transform's local space: the space object
    // positions are in.
    Host::Vector2 local{};

    static AnchorTarget Find(const Scene2D& scene, std::string_view targetId, std::string_view anchorId);
};

}  // namespace Quillane::Player
