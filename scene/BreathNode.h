#pragma once

#include <memory>
#include <string>

#include "host/graphics/Shader.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"
#include "scene/UniformRandom.h"

namespace Quillane::Player::Scene2DNodes::Legacy {

// Old scenes' breathing pictures: the node re-shades one image of its object with the
// breathing shader, which displaces the picture by a height map, and drives the
// displacement with four sine waves.
class BreathNode final : public NodeFactoryComponent<BreathNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        // Id of the image node to re-shade.
        std::string target;
        // Resource path of the height map.
        std::string heightmap;
        float weightRX = 0.0f;
        float weightRY = 0.0f;
        float speedR = 1.0f;
        float weightGX = 0.0f;
        float weightGY = 0.0f;
        float speedG = 1.0f;
        float weightBX = 0.0f;
        float weightBY = 0.0f;
        float speedB = 1.0f;
        float weightAX = 0.0f;
        float weightAY = 0.0f;
        float speedA = 1.0f;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // nullptr without the height map.
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;

    // The breathing shader; none takes our "Breath".
    std::shared_ptr<Host::Shader> _shader;
    // Draws the sine phases, uniform in [0, 10].
    std::shared_ptr<UniformRandom> _random = std::make_shared<MersenneRandom>();
};

}  // namespace Quillane::Player::Scene2DNodes::Legacy
