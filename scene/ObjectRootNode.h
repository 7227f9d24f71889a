#pragma once

#include <string_view>

#include "host/Vector.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player {

// The top node of one scene object's tree, a child of the camera node. Transitions drive
// an extra scale (Flip) and an offset (the Pops) on top of the object's own transform.
class ObjectRootNode final : public Scene2DNodes::TransformNodeInstance {
public:
    ObjectRootNode(std::string_view id, TransformNodeInstance* parent) : TransformNodeInstance(id, parent) {}

    void ApplyScale() override;
    void ApplyPosition() override;
    // The base reset with the offset and extra scale still applied; both are then cleared
    // and reach the layer objects at the next position or scale change.
    void ResetTransform() override;

    void SetExtraScale(float x, float y);
    void SetOffset(float x, float y);
    Host::Vector2 GetOffset() const { return {offset_.x, offset_.y}; }
    Host::Vector2 GetExtraScale() const { return extraScale_; }

private:
    Host::Vector2 extraScale_{1, 1};
    Host::Vector3 offset_{};
};

}  // namespace Quillane::Player
