#pragma once

#include <memory>
#include <vector>

#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The group kind: a position and scale, and child descriptions built in list order.
class TransformNode final : public NodeFactoryComponent<TransformNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        // Appends a child, making the list on first use.
        void AddChild(std::shared_ptr<NodeDescription> child) { children.push_back(std::move(child)); }

        float x = 0.0f;
        float y = 0.0f;
        float scale = 1.0f;
        std::vector<std::shared_ptr<NodeDescription>> children;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

}  // namespace Quillane::Player::Scene2DNodes
