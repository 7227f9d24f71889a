#pragma once

#include <memory>
#include <string>

#include "resources/binary/OrderedMap.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The variants kind: one child description chosen by the value of an object variable,
// so that setting the variable swaps a part of the object. Children once chosen are
// hidden, not destroyed, when another value is chosen.
class VariantsNode final : public NodeFactoryComponent<VariantsNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        // The object variable that selects the child.
        std::string name;
        OrderedMap<std::string, std::shared_ptr<NodeDescription>> values;
    };

    // The description for the variable's value; none for a missing, empty or unlisted one.
    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // A plain group at the parent's origin.
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

}  // namespace Quillane::Player::Scene2DNodes
