#pragma once

#include "scene/particles/SpawnShape.h"

namespace Quillane::Player::Particles {

// On a circle of the radius, over a spread of angles; uniform rings space the particles
// of a burst evenly.
class RingSpawnShape final : public SpawnShape {
public:
    RingSpawnShape(const BundleData::Params& params, UniformRandom& random) : SpawnShape(params, random) {}
    void Prepare(int count) override;
    void Emit(const ParticleEmitter& emitter, Particle& particle) override;

private:
    float current_ = 0;
    float step_ = 0;
};

}  // namespace Quillane::Player::Particles
