#pragma once

#include <string>

#include "host/Color.h"
#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/graphics/Camera.h"
#include "scene/Tint.h"

namespace Quillane::Player {

// One drawn layer: its own engine object, fitted to a camera so that canvas units map onto
// the view, and the layer's colour and saturation (with the bases timed changes start from).
class SceneLayer {
public:
    // Makes "layer<name>" under parent, on parent's engine layer, and fits it.
    SceneLayer(std::string name, Host::Camera* camera, Host::GameObject& parent);
    SceneLayer(const SceneLayer&) = delete;
    SceneLayer& operator=(const SceneLayer&) = delete;

    // With s = 2 × ortho size / canvas height: scale (s, s, 1) and position
    // (-s W / 2, -s H / 2, z kept), so canvas (0, 0) is the bottom left of a view of canvas
    // height, centred horizontally. Nothing without a camera or a canvas height.
    void Fit();
    void SetZ(float z);
    float GetZ() const;
    // Destroys the layer object and all below it.
    void Destroy();

    const std::string& Name() const { return name_; }
    Host::GameObject* Root() const { return root_.Get(); }
    Host::Camera* GetCamera() const { return camera_.Get(); }

    // Changed through the scene's TintLayer and TintLayerStep, which apply it.
    const Tint& GetTint() const { return tint_; }

private:
    friend class Scene2D;

    std::string name_;
    Host::Handle<Host::GameObject> root_;
    Host::Handle<Host::Camera> camera_;
    Tint tint_;
};

}  // namespace Quillane::Player
