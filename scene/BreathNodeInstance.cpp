/*
 * Re-shades one image of the object and moves its displacement offsets over time. Show finds the
 * image and collects its materials; Update then writes the sine values into them. The materials
 * and the target handle work together: Update runs only while both are present, and Show clears
 * the materials once the handle reads null.
 */
#include "scene/BreathNodeInstance.h"

#include <cmath>
#include <utility>

#include "scene/ImageNodeInstance.h"

namespace Quillane::Player::Scene2DNodes::Legacy {

// The weights and speeds read the member description_, since the parameter is empty after the
// move. This relies on description_ being declared before them in the class.
BreathNodeInstance::BreathNodeInstance(TransformNodeInstance& parent,
                                       std::shared_ptr<const BreathNode::Description> description,
                                       std::shared_ptr<Host::Texture> heightmap,
                                       std::shared_ptr<Host::Shader> shader, std::array<float, 4> phases)
    : Node(description->id),
      description_(std::move(description)),
      root_(parent.Root()),
      heightmap_(std::move(heightmap)),
      shader_(std::move(shader)),
      weightRG_{description_->weightRX, description_->weightRY, description_->weightGX,
                description_->weightGY},
      weightBA_{description_->weightBX, description_->weightBY, description_->weightAX,
                description_->weightAY},
      phases_(phases),
      speeds_{2 * description_->speedR, 2 * description_->speedG, 2 * description_->speedB,
              2 * description_->speedA} {}

void BreathNodeInstance::Show(bool visible) {
    // Hiding undoes nothing: the image keeps the replaced shader.
    if (!visible || !root_) return;
    // A target that went with a rebuild of its group reads as not found.
    if (!target_.Get()) materials_.clear();
    if (!materials_.empty()) return;
    auto* image = dynamic_cast<ImageNodeInstance*>(root_->FindNode(description_->target));
    if (!image || !image->Object()) return;
    image->ReplaceShader(shader_);
    materials_ = image->GetMaterials();
    for (const std::shared_ptr<Host::Material>& material : materials_)
        material->SetTexture("_HeightTex", heightmap_);
    target_ = *image->Object();
}

void BreathNodeInstance::Update(float dt) {
    if (materials_.empty() || !target_.Get()) return;
    // Time advances only while there is a target, so the waves resume where they stopped when an
    // image is found again.
    time_ += dt;
    std::array<float, 4> s{};
    // Speeds were doubled in the constructor: a described speed of 1 gives 2 radians per second, a
    // cycle of about 3.14 seconds.
    for (std::size_t k = 0; k < s.size(); ++k) s[k] = std::sin(phases_[k] + time_ * speeds_[k]);
    // The k-th component of both vectors follows the k-th sine, whatever its weight's letter.
    const Host::Vector4 rg{weightRG_.x * s[0], weightRG_.y * s[1], weightRG_.z * s[2], weightRG_.w * s[3]};
    const Host::Vector4 ba{weightBA_.x * s[0], weightBA_.y * s[1], weightBA_.z * s[2], weightBA_.w * s[3]};
    for (const std::shared_ptr<Host::Material>& material : materials_) {
        material->SetVector("_OffsetRG", rg);
        material->SetVector("_OffsetBA", ba);
    }
}

}  // namespace Quillane::Player::Scene2DNodes::Legacy
