#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/graphics/Material.h"
#include "scene/ImageNodeInstance.h"
#include "scene/Node.h"

namespace Quillane::Player::Scene2DNodes {

// A scrolling picture in the tree: it stands where its image node would, passes the
// drawing operations on to it and moves the texture offset with the time it is updated.
// Colour changes do not reach it.
class ImageScrollNodeInstance : public Node {
public:
    ImageScrollNodeInstance(std::string_view id, std::shared_ptr<ImageNodeInstance> image,
                            std::vector<std::shared_ptr<Host::Material>> materials, float speedx,
                            float speedy);

    void SetZ(float z) override { image_->SetZ(z); }
    void Show(bool visible) override { image_->Show(visible); }
    bool GetBounds(Host::Bounds& bounds) override { return image_->GetBounds(bounds); }
    bool HitTest(Host::Vector2 point) override { return image_->HitTest(point); }
    std::vector<std::string> GetLayers() override { return image_->GetLayers(); }
    void Destroy() override { image_->Destroy(); }
    void Update(float dt) override;

    // The repeat of elapsed × speed in [0, 1).
    static float Wrap(float value);
    ImageNodeInstance& Image() const { return *image_; }

private:
    std::shared_ptr<ImageNodeInstance> image_;
    std::vector<std::shared_ptr<Host::Material>> materials_;
    float speedx_;
    float speedy_;
    float elapsed_ = 0;
};

}  // namespace Quillane::Player::Scene2DNodes
