/*
 * Turns an anchor description into a node under a parent group. Create attaches the instance
 * first, then obtains its layer transform, and only then writes position and scale. The other two
 * overrides are empty because an anchor has neither children nor resources.
 */
#include "scene/AnchorNode.h"

#include "resources/binary/RecordDeclaration.h"
#include "scene/AnchorNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& AnchorNode::Description::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Description, NodeDescription>("Quillane.Player.Scene2DNodes.AnchorNode+Description")
            .Field<&Description::layer>("layer")
            .Field<&Description::x>("x")
            .Field<&Description::y>("y")
            .Field<&Description::scale>("scale")
            .Build();
    return type;
}

DescriptionSpan AnchorNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void AnchorNode::Preload(IResourceRegistry&, const NodeDescription&) {}

Node* AnchorNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                         TransformNodeInstance& parent) {
    // A plain pointer is enough, since the description is read only during this call: the instance
    // takes its own copy of the layer name.
    const auto* anchor = dynamic_cast<const Description*>(description.get());
    if (!anchor) return nullptr;
    auto* node = TransformNodeInstance::Attach(
        parent, std::make_shared<AnchorNodeInstance>(anchor->id, &parent, anchor->layer));
    if (!node->GetOrAdd(anchor->layer)) return nullptr;
    node->SetX(anchor->x);
    node->SetY(anchor->y);
    node->SetScale(anchor->scale);
    return node;
}

}  // namespace Quillane::Player::Scene2DNodes
