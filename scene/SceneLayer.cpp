/*
 * Makes a layer's engine object under a parent and scales and shifts it so that canvas units fit
 * the camera's view. Object and camera are held through handles and looked up at each use, so a
 * null one turns the call into a no-op, or a depth of 0.
 */
#include "scene/SceneLayer.h"

#include "host/Host.h"
#include "scene/Scene2DGlobals.h"

namespace Quillane::Player {

SceneLayer::SceneLayer(std::string name, Host::Camera* camera, Host::GameObject& parent)
    : name_(std::move(name)), camera_(camera) {
    Host::GameObject& object = parent.GetHost().CreateObject("layer<" + name_ + ">", &parent);
    object.SetLayer(parent.Layer());
    root_ = object;
    Fit();
}

void SceneLayer::Fit() {
    const Host::Camera* camera = camera_.Get();
    Host::GameObject* root = root_.Get();
    const Scene2DGlobals& globals = Scene2DGlobals::Current();
    if (!camera || !root || globals.canvasHeight == 0) return;
    // With orthographic size 5 and a 1920 by 1080 canvas, s is 10 / 1080, about 0.00926, and the
    // root goes to about (-8.89, -5).
    const float s = 2 * camera->OrthographicSize() / static_cast<float>(globals.canvasHeight);
    Host::Transform& transform = root->GetTransform();
    transform.SetLocalScale({s, s, 1});
    const float z = transform.LocalPosition().z;
    transform.SetLocalPosition({-s * static_cast<float>(globals.canvasWidth) / 2,
                                -s * static_cast<float>(globals.canvasHeight) / 2, z});
}

void SceneLayer::SetZ(float z) {
    if (Host::GameObject* root = root_.Get()) {
        Host::Vector3 p = root->GetTransform().LocalPosition();
        p.z = z;
        root->GetTransform().SetLocalPosition(p);
    }
}

float SceneLayer::GetZ() const {
    const Host::GameObject* root = root_.Get();
    return root ? root->GetTransform().LocalPosition().z : 0.0f;
}

void SceneLayer::Destroy() {
    if (Host::GameObject* root = root_.Get()) {
        root->SetActive(false);
        root->Destroy();
    }
    // From here Root() is null and SetZ does nothing.
    root_.Reset();
}

}  // namespace Quillane::Player
