#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/Transform.h"
#include "host/Vector.h"
#include "resources/binary/OrderedMap.h"
#include "scene/Node.h"

namespace Quillane::Player::Scene2DNodes {

// The group node: position, rotation, scale, flip and visibility, one engine object per
// scene layer on which anything below it draws, and children to which it forwards the
// node operations. Nodes that draw ask their parent group for the transform of their
// layer (GetOrAdd) and hang their own objects below it; so a group that has no drawing
// descendants owns no engine objects.
//
// Nodes are made fully and then attached (Attach), so a parent's AddChild and a node's
// own Show run with every override in place.
class TransformNodeInstance : public Node {
public:
    using LayerObjects = OrderedMap<std::string, Host::Handle<Host::GameObject>>;

    TransformNodeInstance(std::string_view id, TransformNodeInstance* parent);

    // parent.AddChild(node); the node (owned by parent now).
    template <class T>
    static T* Attach(TransformNodeInstance& parent, std::shared_ptr<T> node) {
        T* raw = node.get();
        parent.AddChild(std::move(node));
        return raw;
    }

    void SetZ(float z) override;
    // Shows or hides the layer objects; children keep their own flags and disappear with
    // the layer objects they hang under.
    void Show(bool visible) override;
    void SetColor(std::string_view layer, Host::Color colour, float saturation) override;
    void Animate(std::string_view animation, float t) override;
    void SetVariables(const VariableTable& variables) override;
    bool GetBounds(Host::Bounds& bounds) override;
    bool HitTest(Host::Vector2 worldPoint) override;
    std::vector<std::string> GetLayers() override;
    // Only while visible.
    void Update(float dt) override;
    // Destroys the children and the layer objects; the node stays in its parent's list.
    void Destroy() override;

    // scale x := ±scale y by the flip, z := 1, written to every layer transform.
    virtual void ApplyScale();
    // The transform of this node on that scene layer, made (with the chain above it) on
    // first need; nullptr for an empty name or when the parent cannot supply one.
    virtual Host::Transform* GetOrAdd(std::string_view layer);
    virtual void ApplyPosition();
    // Takes the first occurrence out of the child list and hands it back (null if absent).
    virtual std::shared_ptr<Node> RemoveChild(const Node& node);
    virtual void AddChild(std::shared_ptr<Node> node);
    // x, y := 0 (z kept), no rotation, scale 1, not flipped.
    virtual void ResetTransform();

    void SetX(float x);
    void SetY(float y);
    void SetPosition(float x, float y);
    void SetScale(float scale);
    void SetFlip(bool flipped);
    void SetRotation(float degrees);
    Host::Vector3 GetPosition() const { return position_; }
    float GetX() const { return position_.x; }
    float GetZ() const { return position_.z; }
    float GetScale() const { return scale_.y; }
    float GetRotation() const { return rotation_.z; }
    bool GetFlip() const { return flipped_; }
    bool IsVisible() const { return visible_; }
    TransformNodeInstance* Parent() const { return parent_; }

    // The existing transform of that layer, or nullptr; never makes one.
    Host::Transform* GetLayerTransform(std::string_view layer) const;
    // A direct child with that id (nullptr for an id never interned).
    Node* FindChild(std::string_view id) const;
    // Depth first, this node included.
    Node* FindNode(std::string_view id);
    // The ancestor right below the tree's top (this node when its parent is the top).
    TransformNodeInstance* Root();
    const std::vector<std::shared_ptr<Node>>& Children() const { return children_; }
    // Destroys and removes the children whose ids are not kept, last to first; kept
    // groups are pruned in turn.
    void PruneChildren(const std::set<std::int32_t>& keep);

protected:
    const LayerObjects& Layers() const { return layers_; }
    // Writes v to every live layer object's local position / scale.
    void WritePositions(Host::Vector3 v);
    void WriteScales(Host::Vector3 v);
    // A new layer object under `under`, set from this node's state, stored for layer.
    Host::Transform* AddLayerObject(std::string_view layer, Host::GameObject& under, std::string name);
    Node* FindByIndex(std::int32_t interned);

    Host::Vector3 position_{};
    Host::Vector3 rotation_{};
    Host::Vector3 scale_{1, 1, 1};

private:
    bool flipped_ = false;
    TransformNodeInstance* parent_;
    bool visible_ = true;
    LayerObjects layers_;
    std::vector<std::shared_ptr<Node>> children_;
};

}  // namespace Quillane::Player::Scene2DNodes
