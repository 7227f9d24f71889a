/*
 * Writes one alpha, worked out from the scale of the root's parent, into the materials of the
 * named images. FindTargets fills a cached list of object handles and copied material lists;
 * Update and TargetCount build it when it is absent. Show and SetVariables drop it and update at
 * once, so new images do not wait for the next frame.
 */
#include "scene/CameraAlphaNodeInstance.h"

#include <utility>

#include "scene/ImageNodeInstance.h"

namespace Quillane::Player::Scene2DNodes::Legacy {
namespace {

void AddImage(Node* node, std::vector<std::pair<Host::Handle<Host::GameObject>, ImageNodeInstance*>>& out) {
    // A null node fails the cast too, so it is skipped like a node of another kind.
    auto* image = dynamic_cast<ImageNodeInstance*>(node);
    if (image && image->Object()) out.emplace_back(*image->Object(), image);
}

}  // namespace

CameraAlphaNodeInstance::CameraAlphaNodeInstance(
    TransformNodeInstance& parent, std::shared_ptr<const CameraAlphaNode::Description> description)
    : Node(description->id), description_(std::move(description)), root_(parent.Root()) {}

void CameraAlphaNodeInstance::Show(bool) {
    targets_.reset();
    Update(0);
}

void CameraAlphaNodeInstance::SetVariables(const VariableTable&) {
    targets_.reset();
    Update(0);
}

void CameraAlphaNodeInstance::FindTargets() {
    // An empty list still counts as looked up, so a search without matches is not repeated on each
    // update.
    targets_.emplace();
    if (!root_) return;
    std::vector<std::pair<Host::Handle<Host::GameObject>, ImageNodeInstance*>> images;
    for (const std::string& id : description_->targets) {
        Node* node = root_->FindNode(id);
        if (auto* group = dynamic_cast<TransformNodeInstance*>(node)) {
            // Only direct children are taken; images inside a nested group are passed over.
            for (const std::shared_ptr<Node>& child : group->Children()) AddImage(child.get(), images);
        } else {
            AddImage(node, images);
        }
    }
    for (auto& [object, image] : images) targets_->push_back({object, image->GetMaterials()});
}

std::size_t CameraAlphaNodeInstance::TargetCount() {
    if (!targets_) FindTargets();
    std::size_t count = 0;
    for (const Target& target : *targets_) count += target.object.Get() != nullptr;
    return count;
}

void CameraAlphaNodeInstance::Update(float) {
    if (!root_ || !root_->Parent()) return;
    if (!targets_) FindTargets();
    const float alpha = CameraAlphaNode::AlphaAt(*description_, root_->Parent()->GetScale());
    for (const Target& target : *targets_) {
        if (!target.object.Get()) continue;
        for (const std::shared_ptr<Host::Material>& material : target.materials) {
            // Only alpha is replaced, which leaves the rgb tint from ImageNodeInstance::SetColor
            // in place.
            Host::Color colour = material->GetColor();
            colour.a = alpha;
            material->SetColor(colour);
        }
    }
}

}  // namespace Quillane::Player::Scene2DNodes::Legacy
