#pragma once

#include <memory>
#include <string>

#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The anchor kind: a marked point of an object on one scene layer.
class AnchorNode final : public NodeFactoryComponent<AnchorNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string layer;
        float x = 0.0f;
        float y = 0.0f;
        float scale = 1.0f;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // nullptr when the layer cannot be supplied (the new node stays in parent's list).
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

}  // namespace Quillane::Player::Scene2DNodes
