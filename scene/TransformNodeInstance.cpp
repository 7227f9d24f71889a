#include "scene/TransformNodeInstance.h"

#include <algorithm>
#include <utility>

#include "host/Host.h"
#include "scene/Scene2DGlobals.h"

namespace Quillane::Player::Scene2DNodes {

TransformNodeInstance::TransformNodeInstance(std::string_view id, TransformNodeInstance* parent)
    : Node(id), parent_(parent) {}

void TransformNodeInstance::SetZ(float z) {
    position_.z = z;
    ApplyPosition();
}

void TransformNodeInstance::Show(bool visible) {
    visible_ = visible;
    for (auto& [name, object] : layers_)
        if (Host::GameObject* live = object.Get()) live->SetActive(visible);
}

void TransformNodeInstance::SetColor(std::string_view layer, Host::Color colour, float saturation) {
    for (const auto& child : children_) child->SetColor(layer, colour, saturation);
}

void TransformNodeInstance::Animate(std::string_view animation, float t) {
    for (const auto& child : children_) child->Animate(animation, t);
}

void TransformNodeInstance::SetVariables(const VariableTable& variables) {
    for (const auto& child : children_) child->SetVariables(variables);
}

bool TransformNodeInstance::GetBounds(Host::Bounds& bounds) {
    bounds = Host::Bounds{};
    bool any = false;
    for (const auto& child : children_) {
        Host::Bounds childBounds;
        if (!child->GetBounds(childBounds)) continue;
        if (any) {
            bounds.Encapsulate(childBounds);
        } else {
            bounds = childBounds;
            any = true;
        }
    }
    return any;
}

bool TransformNodeInstance::HitTest(Host::Vector2 worldPoint) {
    return std::any_of(children_.begin(), children_.end(), [worldPoint](const std::shared_ptr<Node>& child) {
        return child->HitTest(worldPoint);
    });
}

std::vector<std::string> TransformNodeInstance::GetLayers() {
    std::vector<std::string> layers;
    for (const auto& child : children_) {
        for (std::string& layer : child->GetLayers())
            if (std::find(layers.begin(), layers.end(), layer) == layers.end())
                layers.push_back(std::move(layer));
    }
    return layers;
}

void TransformNodeInstance::Update(float dt) {
    if (!visible_) return;
    // By index, holding each child, so an update that changes the list ends safely.
    for (std::size_t i = 0; i < children_.size(); ++i) {
        const std::shared_ptr<Node> child = children_[i];
        child->Update(dt);
    }
}

void TransformNodeInstance::Destroy() {
    Show(false);
    for (const auto& child : children_) child->Destroy();
    children_.clear();
    for (auto& [name, object] : layers_) {
        if (Host::GameObject* live = object.Get()) {
            live->SetActive(false);
            live->Destroy();
        }
    }
    layers_.clear();
}

void TransformNodeInstance::ApplyScale() {
    scale_.x = flipped_ ? -scale_.y : scale_.y;
    scale_.z = 1;
    WriteScales(scale_);
}

Host::Transform* TransformNodeInstance::GetOrAdd(std::string_view layer) {
    if (layer.empty()) return nullptr;
    if (Host::Transform* existing = GetLayerTransform(layer)) return existing;
    if (!parent_) return nullptr;
    Host::Transform* above = parent_->GetOrAdd(layer);
    if (!above) return nullptr;
    return AddLayerObject(layer, above->Object(), std::string(layer));
}

Host::Transform* TransformNodeInstance::AddLayerObject(std::string_view layer, Host::GameObject& under,
                                                       std::string name) {
    // An entry whose object was destroyed under us is made anew.
    layers_.Remove(layer);
    Host::GameObject& object = under.GetHost().CreateObject(std::move(name), &under);
    object.SetLayer(under.Layer());
    object.SetActive(visible_);
    Host::Transform& transform = object.GetTransform();
    transform.SetLocalPosition(position_);
    transform.SetLocalEulerAngles(rotation_);
    transform.SetLocalScale(scale_);
    layers_.Append(std::string(layer), Host::Handle<Host::GameObject>(object));
    // Through the overrides, so offsets, extra scales and camera influences that are in
    // force reach a layer object made late as well.
    ApplyPosition();
    ApplyScale();
    return &transform;
}

void TransformNodeInstance::ApplyPosition() {
    WritePositions(position_);
}

void TransformNodeInstance::WritePositions(Host::Vector3 v) {
    for (auto& [name, object] : layers_)
        if (Host::GameObject* live = object.Get()) live->GetTransform().SetLocalPosition(v);
}

void TransformNodeInstance::WriteScales(Host::Vector3 v) {
    for (auto& [name, object] : layers_)
        if (Host::GameObject* live = object.Get()) live->GetTransform().SetLocalScale(v);
}

std::shared_ptr<Node> TransformNodeInstance::RemoveChild(const Node& node) {
    const auto found =
        std::find_if(children_.begin(), children_.end(),
                     [&node](const std::shared_ptr<Node>& child) { return child.get() == &node; });
    if (found == children_.end()) return nullptr;
    std::shared_ptr<Node> removed = std::move(*found);
    children_.erase(found);
    return removed;
}

void TransformNodeInstance::AddChild(std::shared_ptr<Node> node) {
    if (node) children_.push_back(std::move(node));
}

void TransformNodeInstance::ResetTransform() {
    position_.x = 0;
    position_.y = 0;
    ApplyPosition();
    SetRotation(0);
    scale_.y = 1;
    ApplyScale();
    flipped_ = false;
    ApplyScale();
}

void TransformNodeInstance::SetX(float x) {
    position_.x = x;
    ApplyPosition();
}

void TransformNodeInstance::SetY(float y) {
    position_.y = y;
    ApplyPosition();
}

void TransformNodeInstance::SetPosition(float x, float y) {
    position_.x = x;
    position_.y = y;
    ApplyPosition();
}

void TransformNodeInstance::SetScale(float scale) {
    scale_.y = scale;
    ApplyScale();
}

void TransformNodeInstance::SetFlip(bool flipped) {
    flipped_ = flipped;
    ApplyScale();
}

void TransformNodeInstance::SetRotation(float degrees) {
    rotation_.z = degrees;
    for (auto& [name, object] : layers_)
        if (Host::GameObject* live = object.Get()) live->GetTransform().SetLocalEulerAngles(rotation_);
}

Host::Transform* TransformNodeInstance::GetLayerTransform(std::string_view layer) const {
    if (layer.empty()) return nullptr;
    const Host::Handle<Host::GameObject>* object = layers_.Find(layer);
    Host::GameObject* live = object ? object->Get() : nullptr;
    return live ? &live->GetTransform() : nullptr;
}

Node* TransformNodeInstance::FindChild(std::string_view id) const {
    const std::int32_t interned = Scene2DGlobals::Current().ids.Intern(id, false);
    if (interned < 0) return nullptr;
    for (const auto& child : children_)
        if (child->InternedId() == interned) return child.get();
    return nullptr;
}

Node* TransformNodeInstance::FindNode(std::string_view id) {
    const std::int32_t interned = Scene2DGlobals::Current().ids.Intern(id, false);
    return interned < 0 ? nullptr : FindByIndex(interned);
}

Node* TransformNodeInstance::FindByIndex(std::int32_t interned) {
    if (InternedId() == interned) return this;
    for (const auto& child : children_) {
        if (child->InternedId() == interned) return child.get();
        if (auto* group = dynamic_cast<TransformNodeInstance*>(child.get()))
            if (Node* found = group->FindByIndex(interned)) return found;
    }
    return nullptr;
}

TransformNodeInstance* TransformNodeInstance::Root() {
    TransformNodeInstance* node = this;
    while (node->parent_ && node->parent_->parent_) node = node->parent_;
    return node;
}

void TransformNodeInstance::PruneChildren(const std::set<std::int32_t>& keep) {
    for (std::size_t i = children_.size(); i-- > 0;) {
        if (i >= children_.size()) continue;
        const std::shared_ptr<Node> child = children_[i];
        if (keep.count(child->InternedId()) > 0) {
            if (auto* group = dynamic_cast<TransformNodeInstance*>(child.get())) group->PruneChildren(keep);
            continue;
        }
        child->Destroy();
        // The destroyed child may have changed the list; find it again.
        if (i < children_.size() && children_[i] == child)
            children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(i));
        else
            RemoveChild(*child);
    }
}

}  // namespace Quillane::Player::Scene2DNodes
