#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/Color.h"
#include "host/Vector.h"
#include "host/graphics/Bounds.h"
#include "runtime/ScriptVariables.h"

namespace Quillane::Player::Scene2DNodes {

// A runtime node of a scene object's tree, built from a NodeDescription (shared data)
// and holding the per-instance state. The base does nothing; kinds override what they
// need. Nodes are owned by their parent group (or, for a tree's top, by its holder).
class Node {
public:
    // Interns id, so lookups by id compare numbers.
    explicit Node(std::string_view id);
    virtual ~Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    std::int32_t InternedId() const { return internedId_; }

    // Depth in the parent's space; larger is farther from the camera.
    virtual void SetZ(float /*z*/) {}
    virtual void Show(bool /*visible*/) {}
    // Colour and saturation for whatever the node draws on that scene layer.
    virtual void SetColor(std::string_view /*layer*/, Host::Color /*colour*/, float /*saturation*/) {}
    // t -1 starts the named animation at once; 0..1 is a timed animation's progress.
    virtual void Animate(std::string_view /*animation*/, float /*t*/) {}
    virtual void SetVariables(const VariableTable& /*variables*/) {}
    // The world box around what the node draws; false (and an all-zero box) for nothing.
    virtual bool GetBounds(Host::Bounds& bounds) {
        bounds = Host::Bounds{};
        return false;
    }
    virtual bool HitTest(Host::Vector2 /*worldPoint*/) { return false; }
    // Names of the scene layers the node draws on; empty for none.
    virtual std::vector<std::string> GetLayers() { return {}; }
    virtual void Update(float /*dt*/) {}
    // Releases everything the node made.
    virtual void Destroy() {}

private:
    std::int32_t internedId_;
};

}  // namespace Quillane::Player::Scene2DNodes
