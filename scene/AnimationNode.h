#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The animation kind: starts an animation on a skeleton node of the same object every
// time it is shown.
class AnimationNode final : public NodeFactoryComponent<AnimationNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        // The skeleton node to animate, within the same object.
        std::string targetID;
        std::string animation;
        std::int32_t track = 0;
        float weight = 1.0f;
        float speed = 1.0f;
        // Cross-fade from the previous animation, seconds.
        float mix = 0.0f;
        bool loop = true;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

}  // namespace Quillane::Player::Scene2DNodes
