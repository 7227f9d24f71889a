#pragma once

#include "resources/IResourceGetter.h"
#include "resources/IResourceRegistry.h"
#include "runtime/ScriptVariables.h"
#include "scene/NodeDescription.h"

namespace Quillane::Player::Scene2DNodes {

class Node;
class TransformNodeInstance;

// One node kind: the children its description has for an object's variables, the files
// its nodes need, and the making of a node.
class INodeFactory {
public:
    virtual ~INodeFactory() = default;

    // The child descriptions to build under the node for these variables (empty: none).
    virtual DescriptionSpan GetChildren(const NodeDescription& description,
                                        const VariableTable& variables) = 0;
    // Registers every resource Create will ask for.
    virtual void Preload(IResourceRegistry& registry, const NodeDescription& description) = 0;
    // Makes the node and attaches it to parent, which owns it; nullptr when it cannot.
    virtual Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                         TransformNodeInstance& parent) = 0;

protected:
    INodeFactory() = default;
    INodeFactory(const INodeFactory&) = default;
    INodeFactory& operator=(const INodeFactory&) = default;
};

}  // namespace Quillane::Player::Scene2DNodes
