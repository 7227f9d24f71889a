#pragma once

#include <string>
#include <string_view>

#include "host/Vector.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

// A point of an object measured on one scene layer; objects and the camera move to it
// or follow it, sized by its world scale.
class AnchorNodeInstance : public TransformNodeInstance {
public:
    AnchorNodeInstance(std::string_view id, TransformNodeInstance* parent, std::string layer)
        : TransformNodeInstance(id, parent), layer_(std::move(layer)) {}

    // |x of the layer transform's world scale| (mirrored layers too); 1 without one.
    virtual float WorldScale() const;
    // World x, y of the layer transform; (0, 0) without one.
    virtual Host::Vector2 WorldPosition() const;

    // The scene layer the anchor is measured on.
    virtual const std::string& Layer() const { return layer_; }

private:
    std::string layer_;
};

}  // namespace Quillane::Player::Scene2DNodes
