/*
 * Picks at most one child description by looking up a variable's value in the description's map.
 * The node itself is an ordinary group that knows nothing of the choice; it lies wholly in
 * GetChildren.
 */
#include "scene/VariantsNode.h"

#include "resources/binary/RecordDeclaration.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& VariantsNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.VariantsNode+Description")
                                     .Field<&Description::name>("name")
                                     .Field<&Description::values>("values")
                                     .Build();
    return type;
}

DescriptionSpan VariantsNode::GetChildren(const NodeDescription& description,
                                          const VariableTable& variables) {
    const auto* variants = dynamic_cast<const Description*>(&description);
    if (!variants) return {};
    // With name "face" and an entry "smile", the variable face = smile yields that entry; face =
    // frown, or no face variable, yields an empty span.
    const auto value = variables.find(variants->name);
    if (value == variables.end() || value->second.empty()) return {};
    const std::shared_ptr<NodeDescription>* chosen = variants->values.Find(value->second);
    return chosen ? DescriptionSpan(chosen, 1) : DescriptionSpan();
}

// Nothing to register, as Create makes its group without any resource.
void VariantsNode::Preload(IResourceRegistry&, const NodeDescription&) {}

Node* VariantsNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                           TransformNodeInstance& parent) {
    // Only the id is read, so the description's kind is not checked here.
    if (!description) return nullptr;
    return TransformNodeInstance::Attach(parent,
                                         std::make_shared<TransformNodeInstance>(description->id, &parent));
}

}  // namespace Quillane::Player::Scene2DNodes
