#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/graphics/Material.h"
#include "scene/CameraAlphaNode.h"
#include "scene/Node.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes::Legacy {

// Fades the target images of its object by the camera node's scale, every update. The
// targets are looked up again after showing and variable changes; an image destroyed
// since reads as gone.
class CameraAlphaNodeInstance : public Node {
public:
    CameraAlphaNodeInstance(TransformNodeInstance& parent,
                            std::shared_ptr<const CameraAlphaNode::Description> description);

    void Show(bool visible) override;
    void SetVariables(const VariableTable& variables) override;
    void Update(float dt) override;

    // The images the alpha reaches now (looked up when needed).
    std::size_t TargetCount();

private:
    struct Target {
        Host::Handle<Host::GameObject> object;
        std::vector<std::shared_ptr<Host::Material>> materials;
    };
    void FindTargets();

    std::optional<std::vector<Target>> targets_;
    std::shared_ptr<const CameraAlphaNode::Description> description_;
    TransformNodeInstance* root_;
};

}  // namespace Quillane::Player::Scene2DNodes::Legacy
