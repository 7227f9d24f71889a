/*
 * Starts an animation on a skeleton node each time this node goes from hidden to shown, looking
 * the target up by id from the object's root.
 */
#include "scene/AnimationNodeInstance.h"

#include "scene/ISpineAnimationTarget.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

// The base class reads the id before the pointer is moved into the member.
AnimationNodeInstance::AnimationNodeInstance(std::shared_ptr<const AnimationNode::Description> description,
                                             TransformNodeInstance& parent)
    : Node(description->id), description_(std::move(description)), root_(parent.Root()) {}

AnimationNodeInstance* AnimationNodeInstance::Create(
    std::shared_ptr<const AnimationNode::Description> description, TransformNodeInstance& parent) {
    auto* node = TransformNodeInstance::Attach(
        parent, std::make_shared<AnimationNodeInstance>(std::move(description), parent));
    node->Show(true);
    return node;
}

void AnimationNodeInstance::Show(bool visible) {
    if (visible == shown_) return;
    // Set before the lookup, so a showing without a target counts too, and the next attempt needs
    // a hide first.
    shown_ = visible;
    if (!visible || !root_) return;
    auto* target = dynamic_cast<ISpineAnimationTarget*>(root_->FindNode(description_->targetID));
    if (!target) return;
    const AnimationNode::Description& d = *description_;
    target->PlayAnimation(d.animation, d.track, d.weight, d.speed, d.mix, d.loop);
}

}  // namespace Quillane::Player::Scene2DNodes
