/*
 * Packs live particles into uniform arrays and hands them to a batch target. Init has to run
 * first, as it sets the material and the target; UpdateParticles then refills the one shared batch
 * from the start after each draw, so a target has to be done with the data when Draw returns.
 */
#include "scene/particles/ShaderUniformRendrer.h"

#include <algorithm>
#include <cmath>

#include "host/GameObject.h"
#include "host/graphics/Graphics.h"
#include "scene/particles/GraphicsBatchTarget.h"

namespace Quillane::Player::Particles {

namespace {

// The clamp keeps a channel within 0..255, so it can't spill into its neighbour in the packed
// colour; 0.5 gives 128.
float Byte(float channel) {
    return std::round(std::clamp(channel, 0.0f, 1.0f) * 255);
}

}  // namespace

// Without a material target_ stays as it was, and UpdateParticles does nothing while it is null.
void ShaderUniformRendrer::Init(std::shared_ptr<Host::Texture> texture) {
    Host::Graphics* graphics = Host::Graphics::Current();
    material_ = graphics ? graphics->CreateMaterial(kShader) : nullptr;
    if (!material_) return;
    material_->SetTexture("_MainTex", std::move(texture));
    target_ = std::make_unique<GraphicsBatchTarget>(Object(), material_);
}

// Here the target is set even without a material, so batches still reach it.
void ShaderUniformRendrer::Init(std::shared_ptr<Host::Texture> texture,
                                std::unique_ptr<IParticleBatchTarget> target) {
    Host::Graphics* graphics = Host::Graphics::Current();
    material_ = graphics ? graphics->CreateMaterial(kShader) : nullptr;
    if (material_) material_->SetTexture("_MainTex", std::move(texture));
    target_ = std::move(target);
}

void ShaderUniformRendrer::UpdateParticles(const std::vector<Particle>& particles) {
    if (!target_) return;
    target_->Begin();
    Host::Matrix4x4 matrix = Object().GetTransform().LocalToWorldMatrix();
    int i = 0;
    for (const Particle& particle : particles) {
        const Host::Vector4 so = particle.Sprite().GetSizeOffset();
        bool rotated = false;
        const Host::Vector4 rect = particle.Sprite().GetFrameRect(particle.age, rotated);
        // Into the scene's y-up space.
        const float theta = -particle.angle;
        const Host::Vector2 position{particle.position.x, -particle.position.y};
        const float s = std::sin(theta);
        const float c = std::cos(theta);
        const float cx = so.z * particle.scale.x;
        const float cy = so.w * particle.scale.y;
        // The sprite's offset is scaled, turned by theta, then added: offset (10, 0) at a particle
        // angle of 90 degrees puts the centre 10 below the position.
        const float centreX = position.x + c * cx - s * cy;
        const float centreY = position.y + s * cx + c * cy;
        batch_.B(i) = rect;
        // A rotated frame lies on its side in the atlas, so its half sizes are swapped and a
        // quarter turn is added below: 30 by 10 is sent as 10 by 30.
        batch_.A(i) = rotated
                          ? Host::Vector4{so.y * particle.scale.y, so.x * particle.scale.x, centreX, centreY}
                          : Host::Vector4{so.x * particle.scale.x, so.y * particle.scale.y, centreX, centreY};
        const Host::Color& colour = particle.color;
        // White packs to 16777215, which is below 2^24, so a float holds any packed colour
        // exactly.
        batch_.C(i) = {rotated ? theta + 1.5707964f : theta, particle.GetBlendFactor(),
                       Byte(colour.r) + 256 * Byte(colour.g) + 65536 * Byte(colour.b), colour.a};
        // Exactly 170 particles make one full draw here and leave i at 0, so no empty tail
        // follows.
        if (i + 1 == UniformBatch::kSize) {
            target_->Draw(UniformBatch::kSize, matrix, batch_);
            // The next batch lies just in front of this one.
            matrix = Host::Matrix4x4::Translate({0, 0, -0.001f}) * matrix;
            i = 0;
        } else {
            ++i;
        }
    }
    if (i > 0) target_->Draw(i, matrix, batch_);
}

void ShaderUniformRendrer::SetColor(Host::Color colour, float saturation) {
    if (!material_) return;
    material_->SetColor(colour);
    material_->SetFloat("_Saturation", saturation);
    if (std::fabs(saturation - 1) > 0.001f && !saturationKeywordOn_) {
        material_->EnableKeyword("SATURATION");
        saturationKeywordOn_ = true;
    }
}

void ShaderUniformRendrer::Release() {
    Object().Destroy();
}

}  // namespace Quillane::Player::Particles
