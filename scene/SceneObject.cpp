/*
 * Keeps a scene object's node root and its optional imposter together, for depth changes and for
 * teardown.
 */
#include "scene/SceneObject.h"

#include "scene/CameraNode.h"

namespace Quillane::Player {

SceneObject::SceneObject(std::string objectId, CameraNode& cameraNode)
    : id_(std::move(objectId)), root_(std::make_shared<ObjectRootNode>("Object<" + id_ + ">", &cameraNode)) {
    cameraNode.AddChild(root_);
}

void SceneObject::SetZ(float z) {
    root_->SetZ(z);
    if (imposter) imposter->SetZ(z);
}

void SceneObject::Destroy() {
    // root_ itself stays set, so Root() can still be called afterwards.
    root_->Destroy();
    if (imposter) imposter->Destroy();
    imposter.reset();
}

}  // namespace Quillane::Player
