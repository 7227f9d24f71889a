/*
 * Implements a node that follows one bone of a DragonBones node found elsewhere in the tree.
 * Create turns the description into an instance under the given parent, and the instance asks
 * GetTarget for the followed node whenever its layer, scale or position is wanted. Each of these
 * has a fallback, so an anchor without a target still gives an answer.
 */
#include "scene/dragonbones/DragonbonesAnchorNode.h"

#include <cmath>

#include "resources/binary/RecordDeclaration.h"
#include "scene/dragonbones/DragonbonesNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& DragonbonesAnchorNode::Description::StaticType() {
    // Built on the first call and shared by all later ones.
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.DragonbonesAnchorNode+Description")
                                     .Field<&Description::dragonbonesID>("dragonbonesID")
                                     .Field<&Description::bone>("bone")
                                     .Field<&Description::scale>("scale")
                                     .Build();
    return type;
}

DescriptionSpan DragonbonesAnchorNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void DragonbonesAnchorNode::Preload(IResourceRegistry&, const NodeDescription&) {}

Node* DragonbonesAnchorNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                                    TransformNodeInstance& parent) {
    // A missing description or one of another kind gives null, and nothing is attached to the
    // parent.
    const auto* d = dynamic_cast<const Description*>(description.get());
    if (!d) return nullptr;
    auto* node = TransformNodeInstance::Attach(
        parent, std::make_shared<DragonbonesAnchorNodeInstance>(d->id, &parent, d->dragonbonesID, d->bone));
    node->SetScale(d->scale);
    return node;
}

DragonbonesAnchorNodeInstance::DragonbonesAnchorNodeInstance(std::string_view id,
                                                             TransformNodeInstance* parent,
                                                             std::string dragonbonesID, std::string bone)
    : AnchorNodeInstance(id, parent, {}), bone_(std::move(bone)), dragonbonesID_(std::move(dragonbonesID)) {}

// Only a successful search is remembered, so an anchor may be asked before its target exists and
// will look again next time. The kept pointer is not checked later: the target must live as long
// as it is used here. Root is not const, hence the cast.
DragonbonesNodeInstance* DragonbonesAnchorNodeInstance::GetTarget() const {
    if (target_) return target_;
    auto* self = const_cast<DragonbonesAnchorNodeInstance*>(this);
    if (TransformNodeInstance* root = self->Root())
        target_ = dynamic_cast<DragonbonesNodeInstance*>(root->FindNode(dragonbonesID_));
    return target_;
}

const std::string& DragonbonesAnchorNodeInstance::Layer() const {
    const DragonbonesNodeInstance* target = GetTarget();
    return target ? target->Layer() : AnchorNodeInstance::Layer();
}

float DragonbonesAnchorNodeInstance::WorldScale() const {
    const DragonbonesNodeInstance* target = GetTarget();
    const DragonBones::Armature* armature = target ? target->GetArmature() : nullptr;
    const Host::GameObject* object = armature ? armature->Object() : nullptr;
    // Taken without its sign, so a mirrored character does not mirror what hangs on the anchor.
    return object ? std::fabs(object->GetTransform().LossyScale().x) : 1.0f;
}

Host::Vector2 DragonbonesAnchorNodeInstance::WorldPosition() const {
    const DragonbonesNodeInstance* target = GetTarget();
    return target ? target->BoneWorldPosition(bone_) : Host::Vector2{0, 0};
}

}  // namespace Quillane::Player::Scene2DNodes
