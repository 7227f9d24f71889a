/*
 * Combines a transition's extra scale and offset with the node's own values only when they are
 * written out, so the stored position and scale stay untouched. The overrides run the base version
 * first, then write the combined values.
 */
#include "scene/ObjectRootNode.h"

namespace Quillane::Player {

void ObjectRootNode::ApplyScale() {
    TransformNodeInstance::ApplyScale();
    // An own x scale of 2 with an extra scale of 0.5 writes 1; z takes no extra scale.
    WriteScales({scale_.x * extraScale_.x, scale_.y * extraScale_.y, scale_.z});
}

void ObjectRootNode::ApplyPosition() {
    TransformNodeInstance::ApplyPosition();
    WritePositions(position_ + offset_);
}

void ObjectRootNode::ResetTransform() {
    TransformNodeInstance::ResetTransform();
    offset_ = {};
    extraScale_ = {1, 1};
}

void ObjectRootNode::SetExtraScale(float x, float y) {
    extraScale_ = {x, y};
    ApplyScale();
}

void ObjectRootNode::SetOffset(float x, float y) {
    offset_ = {x, y, 0};
    ApplyPosition();
}

}  // namespace Quillane::Player
