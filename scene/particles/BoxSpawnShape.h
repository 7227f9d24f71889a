#pragma once

#include "scene/particles/SpawnShape.h"

namespace Quillane::Player::Particles {

// Anywhere in a width × height box turned with the emitter; radial particles move away
// from its centre.
class BoxSpawnShape final : public SpawnShape {
public:
    BoxSpawnShape(const BundleData::Params& params, UniformRandom& random) : SpawnShape(params, random) {}
    void Prepare(int) override {}
    void Emit(const ParticleEmitter& emitter, Particle& particle) override;
};

}  // namespace Quillane::Player::Particles
