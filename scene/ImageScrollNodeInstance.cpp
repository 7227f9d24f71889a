#include "scene/ImageScrollNodeInstance.h"

#include <cmath>
#include <utility>

namespace Quillane::Player::Scene2DNodes {

ImageScrollNodeInstance::ImageScrollNodeInstance(std::string_view id,
                                                 std::shared_ptr<ImageNodeInstance> image,
                                                 std::vector<std::shared_ptr<Host::Material>> materials,
                                                 float speedx, float speedy)
    : Node(id),
      image_(std::move(image)),
      materials_(std::move(materials)),
      speedx_(speedx),
      speedy_(speedy) {}

float ImageScrollNodeInstance::Wrap(float value) {
    const float wrapped = value - std::floor(value);
    // A tiny negative value rounds up to exactly 1.
    return wrapped < 1.0f ? wrapped : 0.0f;
}

void ImageScrollNodeInstance::Update(float dt) {
    elapsed_ += dt;
    const Host::Vector4 offset{Wrap(elapsed_ * speedx_), Wrap(elapsed_ * speedy_), 0, 0};
    for (const std::shared_ptr<Host::Material>& material : materials_) material->SetVector("_Offset", offset);
}

}  // namespace Quillane::Player::Scene2DNodes
