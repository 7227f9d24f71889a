#pragma once

#include <array>
#include <memory>
#include <vector>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/graphics/Material.h"
#include "host/graphics/Shader.h"
#include "host/graphics/Texture.h"
#include "scene/BreathNode.h"
#include "scene/Node.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes::Legacy {

// A breathing effect on an image of the same object: the image is found by id when the
// node is shown (until it has been found once) and re-shaded; every update moves the
// two displacement offsets along the sines. An image that is destroyed later is let go,
// so the next showing looks for the target again.
class BreathNodeInstance : public Node {
public:
    // phases: the four sine phases.
    BreathNodeInstance(TransformNodeInstance& parent,
                       std::shared_ptr<const BreathNode::Description> description,
                       std::shared_ptr<Host::Texture> heightmap, std::shared_ptr<Host::Shader> shader,
                       std::array<float, 4> phases);

    void Show(bool visible) override;
    void Update(float dt) override;

    bool HasTarget() const { return target_.Get() != nullptr; }
    const std::vector<std::shared_ptr<Host::Material>>& Materials() const { return materials_; }

private:
    std::shared_ptr<const BreathNode::Description> description_;
    TransformNodeInstance* root_;
    Host::Handle<Host::GameObject> target_;
    std::vector<std::shared_ptr<Host::Material>> materials_;
    std::shared_ptr<Host::Texture> heightmap_;
    std::shared_ptr<Host::Shader> shader_;
    Host::Vector4 weightRG_;
    Host::Vector4 weightBA_;
    std::array<float, 4> phases_;
    std::array<float, 4> speeds_;
    float time_ = 0;
};

}  // namespace Quillane::Player::Scene2DNodes::Legacy
