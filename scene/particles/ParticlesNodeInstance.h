#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "scene/Node.h"
#include "scene/particles/ParticleEffect.h"

namespace Quillane::Player::Scene2DNodes {

// A running particle effect of a scene object. Hidden, it is frozen: its particles
// neither move nor age and are not drawn.
class ParticlesNodeInstance final : public Node {
public:
    ParticlesNodeInstance(std::string_view id, std::unique_ptr<Particles::ParticleEffect> effect,
                          std::string layer);

    void SetZ(float z) override { effect_->SetZ(z); }
    void Show(bool visible) override { effect_->visible = visible; }
    // Only for the node's own layer.
    void SetColor(std::string_view layer, Host::Color colour, float saturation) override;
    void Update(float dt) override { effect_->Update(dt); }
    void Destroy() override { effect_->Destroy(); }

    Particles::ParticleEffect& Effect() const { return *effect_; }
    const std::string& Layer() const { return layer_; }

private:
    std::unique_ptr<Particles::ParticleEffect> effect_;
    std::string layer_;
};

}  // namespace Quillane::Player::Scene2DNodes
