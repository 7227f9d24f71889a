#pragma once

#include "scene/particles/SpawnShape.h"

namespace Quillane::Player::Particles {

// Within a radius, in directions spread around the emitter's rotation (a spread near 0
// means the full turn).
class CircleSpawnShape final : public SpawnShape {
public:
    CircleSpawnShape(const BundleData::Params& params, UniformRandom& random) : SpawnShape(params, random) {}
    void Prepare(int) override {}
    void Emit(const ParticleEmitter& emitter, Particle& particle) override;
};

}  // namespace Quillane::Player::Particles
