/*
 * Puts the default skin of a second character onto a DragonBones node found by id under the same
 * root. Preload and Create use the same path and atlas list, and the instance keeps the loaded
 * data so that it can dress the target again later. The work happens in Show, on the change from
 * hidden to shown, and ends in the target's ReplaceSkin.
 */
#include "scene/dragonbones/DragonbonesSkinNode.h"

#include "resources/binary/RecordDeclaration.h"
#include "scene/TransformNodeInstance.h"
#include "scene/dragonbones/DragonBonesResource.h"
#include "scene/dragonbones/DragonbonesNodeInstance.h"
#include "scene/dragonbones/DragonbonesSkinNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& DragonbonesSkinNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.DragonbonesSkinNode+Description")
                                     .Field<&Description::dragonbonesID>("dragonbonesID")
                                     .Field<&Description::path>("path")
                                     .Field<&Description::atlasPaths>("atlasPaths")
                                     .Build();
    return type;
}

DescriptionSpan DragonbonesSkinNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void DragonbonesSkinNode::Preload(IResourceRegistry& registry, const NodeDescription& description) {
    if (const auto* d = dynamic_cast<const Description*>(&description))
        registry.Add<DragonBonesResource>(d->path, d->atlasPaths);
}

Node* DragonbonesSkinNode::Create(IResourceGetter& resources,
                                  const std::shared_ptr<NodeDescription>& description,
                                  TransformNodeInstance& parent) {
    auto d = std::dynamic_pointer_cast<const Description>(description);
    if (!d) return nullptr;
    auto data = resources.Get<std::shared_ptr<DragonBonesData>>(d->path, d->atlasPaths);
    if (!data) return nullptr;
    auto* node = TransformNodeInstance::Attach(
        parent, std::make_shared<DragonbonesSkinNodeInstance>(d, std::move(data), parent.Root()));
    // The instance starts as hidden, so this call applies the skin at once. The target must
    // already be reachable from the root.
    node->Show(true);
    return node;
}

DragonbonesSkinNodeInstance::DragonbonesSkinNodeInstance(
    std::shared_ptr<const DragonbonesSkinNode::Description> description,
    std::shared_ptr<DragonBonesData> data, TransformNodeInstance* root)
    : Node(description->id), desc_(std::move(description)), data_(std::move(data)), root_(root) {}

void DragonbonesSkinNodeInstance::Show(bool visible) {
    // A repeated Show(true) stops here, as each ReplaceSkin call would parse the data and make
    // materials again.
    if (visible == shown_) return;
    shown_ = visible;
    // Hiding only resets the flag; the target keeps the skin it was given.
    if (!visible || !root_) return;
    // If no DragonBones node has this id, nothing is applied, and the next try comes after the
    // node has been hidden and shown again.
    if (auto* target = dynamic_cast<DragonbonesNodeInstance*>(root_->FindNode(desc_->dragonbonesID)))
        target->ReplaceSkin(data_);
}

}  // namespace Quillane::Player::Scene2DNodes
