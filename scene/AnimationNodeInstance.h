#pragma once

#include <memory>

#include "scene/AnimationNode.h"
#include "scene/Node.h"

namespace Quillane::Player::Scene2DNodes {

class TransformNodeInstance;

// Plays its animation on every change from hidden to shown: a rebuild of its group
// (which hides every child and shows the kept ones) replays it.
class AnimationNodeInstance final : public Node {
public:
    // Made, attached to parent and shown, which plays the animation when the target
    // already exists.
    static AnimationNodeInstance* Create(std::shared_ptr<const AnimationNode::Description> description,
                                         TransformNodeInstance& parent);

    AnimationNodeInstance(std::shared_ptr<const AnimationNode::Description> description,
                          TransformNodeInstance& parent);

    void Show(bool visible) override;

private:
    std::shared_ptr<const AnimationNode::Description> description_;
    // The object's root group, an ancestor that outlives this node.
    TransformNodeInstance* root_;
    bool shown_ = false;
};

}  // namespace Quillane::Player::Scene2DNodes
