#include "scene/TextNodeInstance.h"

#include <utility>

#include "scene/Scene2D.h"

namespace Quillane::Player::Scene2DNodes {

TextNodeInstance::TextNodeInstance(Host::GameObject& object,
                                   std::shared_ptr<const TextNode::Description> description)
    : Node(description->id), object_(object), description_(std::move(description)) {}

Host::TextMesh* TextNodeInstance::Mesh() const {
    Host::GameObject* object = object_.Get();
    return object ? object->GetComponent<Host::TextMesh>() : nullptr;
}

void TextNodeInstance::SetZ(float z) {
    if (Host::GameObject* object = object_.Get()) {
        Host::Vector3 p = object->GetTransform().LocalPosition();
        p.z = z;
        object->GetTransform().SetLocalPosition(p);
    }
}

void TextNodeInstance::Show(bool visible) {
    if (Host::GameObject* object = object_.Get()) object->SetActive(visible);
}

void TextNodeInstance::SetColor(std::string_view layer, Host::Color colour, float saturation) {
    if (layer != description_->layer) return;
    Host::TextMesh* mesh = Mesh();
    if (!mesh) return;
    const TextNode::Description& d = *description_;
    const Host::Color own = Scene2D::Saturate({d.r, d.g, d.b, 1}, saturation);
    mesh->SetColor({colour.r * own.r, colour.g * own.g, colour.b * own.b, colour.a * d.a});
}

void TextNodeInstance::SetVariables(const VariableTable& variables) {
    if (description_->variable.empty()) return;
    Host::TextMesh* mesh = Mesh();
    if (!mesh) return;
    const auto found = variables.find(description_->variable);
    mesh->SetText(found != variables.end() ? found->second : std::string());
}

bool TextNodeInstance::GetBounds(Host::Bounds& bounds) {
    Host::GameObject* object = object_.Get();
    Host::TextMesh* mesh = Mesh();
    if (!object || !mesh) {
        bounds = Host::Bounds{};
        return false;
    }
    if (!mesh->WorldBounds(bounds)) bounds = Host::Bounds{};
    return object->ActiveInHierarchy();
}

bool TextNodeInstance::HitTest(Host::Vector2 point) {
    Host::Bounds bounds;
    if (!GetBounds(bounds)) return false;
    return bounds.Contains({point.x, point.y, bounds.Center().z});
}

void TextNodeInstance::Destroy() {
    if (Host::GameObject* object = object_.Get()) {
        object->SetActive(false);
        object->Destroy();
    }
    object_.Reset();
}

}  // namespace Quillane::Player::Scene2DNodes
