#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/graphics/Material.h"
#include "host/graphics/Shader.h"
#include "scene/ImageNode.h"
#include "scene/Node.h"

namespace Quillane::Player::Scene2DNodes {

// A shown picture: the engine object with its sprite renderer (and the second pass's
// child object), the shared description, and its materials for colour and saturation.
class ImageNodeInstance : public Node {
public:
    ImageNodeInstance(Host::GameObject& object, std::shared_ptr<const ImageNode::Description> description);

    void SetZ(float z) override;
    // The second pass goes with the image object.
    void Show(bool visible) override;
    // Only for the description's layer: the material rgb := colour × the description's
    // colour saturated by saturation; material alpha kept.
    void SetColor(std::string_view layer, Host::Color colour, float saturation) override;
    // The sprite's world box; true while the image object is active in the hierarchy.
    bool GetBounds(Host::Bounds& bounds) override;
    // Inside the sprite and over a texel whose alpha is above zero (plain white: inside).
    bool HitTest(Host::Vector2 worldPoint) override;
    std::vector<std::string> GetLayers() override;
    void Destroy() override;

    // The image object's material, then each direct child's, in child order; collected
    // on first use.
    const std::vector<std::shared_ptr<Host::Material>>& GetMaterials();
    // New materials of the shader with the old keywords and blend codes.
    void ReplaceShader(const std::shared_ptr<Host::Shader>& shader);

    Host::GameObject* Object() const { return object_.Get(); }
    const ImageNode::Description& Description() const { return *description_; }

private:
    Host::Handle<Host::GameObject> object_;
    std::shared_ptr<const ImageNode::Description> description_;
    std::optional<std::vector<std::shared_ptr<Host::Material>>> materials_;
    bool saturationOn_ = false;
};

}  // namespace Quillane::Player::Scene2DNodes
