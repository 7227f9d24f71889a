/*
 * Declares the animation description and turns it into a node attached to a parent group. Create
 * only checks the type and passes on shared ownership; finding the skeleton and starting the
 * animation are left to AnimationNodeInstance.
 */
#include "scene/AnimationNode.h"

#include "resources/binary/RecordDeclaration.h"
#include "scene/AnimationNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& AnimationNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.AnimationNode+Description")
                                     .Field<&Description::targetID>("targetID")
                                     .Field<&Description::animation>("animation")
                                     .Field<&Description::track>("track")
                                     .Field<&Description::weight>("weight")
                                     .Field<&Description::speed>("speed")
                                     .Field<&Description::mix>("mix")
                                     .Field<&Description::loop>("loop")
                                     .Build();
    return type;
}

DescriptionSpan AnimationNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

// Nothing to load here: the node only names an animation on another node of the object.
void AnimationNode::Preload(IResourceRegistry&, const NodeDescription&) {}

Node* AnimationNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                            TransformNodeInstance& parent) {
    // The cast shares ownership instead of borrowing a pointer, because the instance reads the
    // description again at every showing. A description of another kind gives null, and then
    // nothing is attached.
    auto animation = std::dynamic_pointer_cast<const Description>(description);
    if (!animation) return nullptr;
    return AnimationNodeInstance::Create(std::move(animation), parent);
}

}  // namespace Quillane::Player::Scene2DNodes
