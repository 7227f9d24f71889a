/*
 * Turns an object's variables into slot displays and an animation on a DragonBones node found by
 * id. Create attaches an instance, and each SetVariables call tests the description's conditions
 * and pushes the outcome to the target. No children are declared and nothing is preloaded, so the
 * DragonBones node has to reach the same root by another way. The instance's only changing state
 * is the cached target.
 */
#include "scene/dragonbones/DragonbonesVariantsNode.h"

#include <algorithm>

#include "resources/binary/RecordDeclaration.h"
#include "scene/TransformNodeInstance.h"
#include "scene/dragonbones/DragonbonesNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

const TypeInfo& DragonbonesVariantsNode::Condition::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Condition>("Quillane.Player.Scene2DNodes.DragonbonesVariantsNode+Condition")
            .Field<&Condition::negative>("negative")
            .Field<&Condition::name>("name")
            .Field<&Condition::values>("values")
            .Build();
    return type;
}

const TypeInfo& DragonbonesVariantsNode::Conditions::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Conditions>("Quillane.Player.Scene2DNodes.DragonbonesVariantsNode+Conditions")
            .Field<&Conditions::conditions>("conditions")
            .Build();
    return type;
}

const TypeInfo& DragonbonesVariantsNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.DragonbonesVariantsNode+Description")
                                     .Field<&Description::dragonbonesID>("dragonbonesID")
                                     .Field<&Description::slots>("slots")
                                     .Field<&Description::animations>("animations")
                                     .Build();
    return type;
}

bool DragonbonesVariantsNode::Condition::Check(const VariableTable& variables) const {
    const auto found = variables.find(name);
    // The end() test must come first, as found->second is invalid for an absent variable. With
    // values {"sad"} and the variable at "happy", matches is false, so Check gives false, or true
    // when negative.
    const bool matches =
        found != variables.end() && std::find(values.begin(), values.end(), found->second) != values.end();
    return matches != negative;
}

bool DragonbonesVariantsNode::Conditions::Check(const VariableTable& variables) const {
    // A null entry counts as holding, and the first failing condition ends the test.
    return std::all_of(conditions.begin(), conditions.end(),
                       [&](const auto& condition) { return !condition || condition->Check(variables); });
}

DescriptionSpan DragonbonesVariantsNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void DragonbonesVariantsNode::Preload(IResourceRegistry&, const NodeDescription&) {}

Node* DragonbonesVariantsNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                                      TransformNodeInstance& parent) {
    auto d = std::dynamic_pointer_cast<const Description>(description);
    if (!d) return nullptr;
    return TransformNodeInstance::Attach(parent,
                                         std::make_shared<DragonbonesVariantsNodeInstance>(d, parent.Root()));
}

// The base is initialised before the members, so the id is read before description is moved from.
// description must not be null, which Create checks.
DragonbonesVariantsNodeInstance::DragonbonesVariantsNodeInstance(
    std::shared_ptr<const DragonbonesVariantsNode::Description> description, TransformNodeInstance* root)
    : Node(description->id), desc_(std::move(description)), root_(root) {}

DragonbonesNodeInstance* DragonbonesVariantsNodeInstance::GetTarget() {
    // A failed lookup is not remembered, so a target created later is still found on a later call.
    // Once found, the non-owning pointer is kept.
    if (!target_ && root_)
        target_ = dynamic_cast<DragonbonesNodeInstance*>(root_->FindNode(desc_->dragonbonesID));
    return target_;
}

void DragonbonesVariantsNodeInstance::SetVariables(const VariableTable& variables) {
    DragonbonesNodeInstance* target = GetTarget();
    if (!target) return;
    const auto holds = [&](const std::shared_ptr<DragonbonesVariantsNode::Conditions>& c) {
        return !c || c->Check(variables);
    };
    for (const auto& [slot, displays] : desc_->slots) {
        // Starts empty for each slot and is sent even if no display holds, replacing an earlier
        // choice. Order matters: a display with null conditions hides those after it.
        std::optional<std::string> chosen;
        for (const auto& [display, conditions] : displays) {
            if (!holds(conditions)) continue;
            chosen = display;
            break;
        }
        target->SetSlotDisplay(slot, std::move(chosen));
    }
    // Unlike the slots, nothing is sent when no animation holds.
    for (const auto& [animation, conditions] : desc_->animations) {
        if (!holds(conditions)) continue;
        target->Animate(animation, -1);
        break;
    }
}

}  // namespace Quillane::Player::Scene2DNodes
