#pragma once

#include <memory>
#include <vector>

#include "host/Color.h"
#include "host/Component.h"
#include "host/graphics/Material.h"
#include "host/graphics/Texture.h"
#include "scene/particles/IParticleBatchTarget.h"
#include "scene/particles/Particle.h"
#include "scene/particles/UniformBatch.h"

namespace Quillane::Player::Particles {

// Draws an effect's live particles once a frame in batches of UniformBatch::kSize
// quads, each batch 0.001 nearer the camera than the one before, then the rest as a
// tail batch; nothing for no particles. Particle space has y down, the scene y up: the
// renderer mirrors positions and turns in y, and draws the pictures upright.
class ShaderUniformRendrer final : public Host::Component {
public:
    static constexpr const char* kShader = "Player/Particles_ShaderUniform";

    // The material of the particle shader over the atlas texture, drawn by the graphics.
    // Without graphics or without the shader nothing is drawn.
    void Init(std::shared_ptr<Host::Texture> texture);
    // The same, drawn into target.
    void Init(std::shared_ptr<Host::Texture> texture, std::unique_ptr<IParticleBatchTarget> target);

    void UpdateParticles(const std::vector<Particle>& particles);
    // The material's colour and saturation; "SATURATION" is switched on, for good, the
    // first time the saturation is not 1.
    void SetColor(Host::Color colour, float saturation);
    // Destroys the renderer's object.
    void Release();

    const std::shared_ptr<Host::Material>& GetMaterial() const { return material_; }

private:
    std::shared_ptr<Host::Material> material_;
    std::unique_ptr<IParticleBatchTarget> target_;
    bool saturationKeywordOn_ = false;
    UniformBatch batch_;
};

}  // namespace Quillane::Player::Particles
