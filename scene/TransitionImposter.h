#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/graphics/Camera.h"
#include "host/graphics/Material.h"
#include "host/graphics/RenderTexture.h"
#include "scene/IObjectImposter.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player {

class SceneObject;

// What stands in for an object during a shader transition: the object rendered once,
// layer by layer, into temporary textures by the imposter camera, and drawn on quads in
// its place with copies of the transition material, whose "_k" is the progress. The
// textures hold premultiplied colour and the materials blend it as such, so the
// object's soft edges keep their brightness.
//
// Its group node hangs under the camera node until Destroy takes it out.
// An object that draws nothing gets an imposter without node or materials.
class TransitionImposter final : public IObjectImposter {
public:
    TransitionImposter(const std::string& objectId, SceneObject& object, const Host::Material& material,
                       Host::Camera& camera);
    ~TransitionImposter() override;

    void SetProgress(float p);
    void SetZ(float z) override;
    void Destroy() override;

    Scene2DNodes::TransformNodeInstance* Node() const { return node_.get(); }
    const std::vector<std::shared_ptr<Host::Material>>& Materials() const { return materials_; }
    const std::vector<std::shared_ptr<Host::RenderTexture>>& Textures() const { return textures_; }

private:
    std::shared_ptr<Scene2DNodes::TransformNodeInstance> node_;
    Scene2DNodes::TransformNodeInstance* parent_ = nullptr;
    std::vector<std::shared_ptr<Host::Material>> materials_;
    std::vector<std::shared_ptr<Host::RenderTexture>> textures_;
};

}  // namespace Quillane::Player
