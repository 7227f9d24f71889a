#include "scene/TransformNode.h"

#include "resources/binary/RecordDeclaration.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& TransformNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.TransformNode+Description")
                                     .Field<&Description::x>("x")
                                     .Field<&Description::y>("y")
                                     .Field<&Description::scale>("scale")
                                     .Field<&Description::children>("children")
                                     .Build();
    return type;
}

DescriptionSpan TransformNode::GetChildren(const NodeDescription& description, const VariableTable&) {
    const auto* group = dynamic_cast<const Description*>(&description);
    return group ? DescriptionSpan(group->children) : DescriptionSpan();
}

void TransformNode::Preload(IResourceRegistry&, const NodeDescription&) {}

Node* TransformNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                            TransformNodeInstance& parent) {
    const auto* group = dynamic_cast<const Description*>(description.get());
    if (!group) return nullptr;
    auto* node =
        TransformNodeInstance::Attach(parent, std::make_shared<TransformNodeInstance>(group->id, &parent));
    node->SetX(group->x);
    node->SetY(group->y);
    node->SetScale(group->scale);
    return node;
}

}  // namespace Quillane::Player::Scene2DNodes
