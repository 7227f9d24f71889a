#include "scene/SequenceNodeInstance.h"

#include <cmath>
#include <utility>

namespace Quillane::Player::Scene2DNodes {
namespace {

// Negative (and NaN) delays take no time.
float DelayOf(const std::shared_ptr<SequenceNode::Frame>& frame) {
    return frame && frame->delay > 0 ? frame->delay : 0.0f;
}

}  // namespace

SequenceNodeInstance::SequenceNodeInstance(TransformNodeInstance* parent,
                                           std::shared_ptr<const SequenceNode::Description> description)
    : TransformNodeInstance(description->id, parent),
      description_(std::move(description)),
      loop_(description_->loop) {
    for (const auto& frame : description_->frames) total_ += DelayOf(frame);
    Show(true);
}

void SequenceNodeInstance::Show(bool visible) {
    TransformNodeInstance::Show(visible);
    if (!loop_) time_ = 0;
}

void SequenceNodeInstance::Update(float dt) {
    time_ += dt;
    if (loop_) {
        if (total_ < 0.001f) {
            time_ = 0;
        } else if (std::isfinite(total_)) {
            time_ -= std::floor(time_ / total_) * total_;
            // Rounding can land on total itself (or a hair below 0); that is the start.
            if (!(time_ >= 0 && time_ < total_)) time_ = 0;
        }
    }
    const Node* shown = FrameAt(time_);
    for (const auto& child : Children()) child->Show(child.get() == shown);
}

Node* SequenceNodeInstance::FrameAt(float time) const {
    float start = 0;
    for (const auto& frame : description_->frames) {
        const float end = start + DelayOf(frame);
        if (time >= start && time < end) return frame->node ? FindChild(frame->node->id) : nullptr;
        start = end;
    }
    return nullptr;
}

void SequenceNodeInstance::AddChild(std::shared_ptr<Node> node) {
    if (!node) return;
    Node& added = *node;
    TransformNodeInstance::AddChild(std::move(node));
    added.Show(false);
}

}  // namespace Quillane::Player::Scene2DNodes
