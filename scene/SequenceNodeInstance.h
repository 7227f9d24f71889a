#pragma once

#include <memory>

#include "scene/SequenceNode.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

// A playing sequence: a group whose children are the frame nodes, of which Update
// shows the one that covers the running time and hides the others. Frames cover
// half-open intervals [start, start + delay); a delay below zero counts as zero.
class SequenceNodeInstance : public TransformNodeInstance {
public:
    // Shares the description's frame list and loop flag; starts shown at time 0.
    SequenceNodeInstance(TransformNodeInstance* parent,
                         std::shared_ptr<const SequenceNode::Description> description);

    // A sequence that does not loop starts again from its first frame.
    void Show(bool visible) override;
    // Advances the time and picks the frame; the frame nodes get no Update.
    void Update(float dt) override;
    // New frame nodes start hidden.
    void AddChild(std::shared_ptr<Node> node) override;

    float Time() const { return time_; }
    float TotalDuration() const { return total_; }

private:
    // The frame node covering the time, or nullptr.
    Node* FrameAt(float time) const;

    std::shared_ptr<const SequenceNode::Description> description_;
    float time_ = 0.0f;
    float total_ = 0.0f;
    bool loop_;
};

}  // namespace Quillane::Player::Scene2DNodes
