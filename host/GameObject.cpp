#include "host/GameObject.h"

#include "host/Host.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace Quillane::Host {

GameObject::GameObject(Host& host, std::string name, Key) : host_(host), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshHierarchy();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw std::out_of_range("layer " + std::to_string(layer) + " is outside 0..31");
    layer_ = layer;
}

void GameObject::SetLayerRecursive(int layer) {
    SetLayer(layer);
    for (GameObject* child : children_) child->SetLayerRecursive(layer);
}

void GameObject::SetParent(GameObject* parent) {
    if (parent == parent_) return;
    if (parent && (parent == this || parent->IsBelow(*this))) {
        throw std::invalid_argument("\"" + name_ + "\" cannot be placed below itself");
    }
    if (parent && &parent->host_ != &host_) {
        throw std::invalid_argument("\"" + name_ + "\" cannot join an object of another host");
    }
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        // Destroying a parent destroys what is below it, also what joins it late.
        if (parent_->destroying_) MarkDestroying();
    }
    RefreshHierarchy();
}

void GameObject::Destroy() {
    MarkDestroying();
}

StepHandle GameObject::StartStep(Step step) {
    return host_.StartStep(std::move(step), *this);
}

GameObject* GameObject::Find(std::string_view name) {
    Host* host = Host::Current();
    return host ? host->FindObject(name) : nullptr;
}

GameObject& GameObject::Create(std::string name) {
    Host* host = Host::Current();
    if (!host) throw std::logic_error("no host to create \"" + name + "\" in");
    return host->CreateObject(std::move(name));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object_ = this;
    added.addedFrame_ = host_.GetClock().FrameCount();
    components_.push_back(std::move(component));
    // Added to an object on its way out: it goes with it, through the same calls.
    if (destroying_) host_.NoteDestroyPending();
    added.Refresh();
}

void GameObject::RefreshHierarchy() {
    const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    // Indices, not iterators: a call below may add components or children.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->Refresh();
    for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshHierarchy();
}

void GameObject::MarkDestroying() {
    if (destroying_) return;
    destroying_ = true;
    host_.NoteDestroyPending();
    for (GameObject* child : children_) child->MarkDestroying();
}

bool GameObject::IsBelow(const GameObject& other) const {
    for (const GameObject* up = parent_; up; up = up->parent_) {
        if (up == &other) return true;
    }
    return false;
}

}  // namespace Quillane::Host
