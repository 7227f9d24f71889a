#pragma once

#include <memory>
#include <string_view>

#include "scene/UniformRandom.h"
#include "scene/particles/BundleData.h"

namespace Quillane::Player::Particles {

class Particle;
class ParticleEmitter;

// Where an emitter places a particle and which way it sends it: sets the particle's
// position and angle from the emitter's position and rotation.
class SpawnShape {
public:
    virtual ~SpawnShape() = default;
    SpawnShape(const SpawnShape&) = delete;
    SpawnShape& operator=(const SpawnShape&) = delete;

    // The shape of a core type ("box", "circle", "ring"); null for any other.
    static std::unique_ptr<SpawnShape> Create(const BundleData::Core& core, UniformRandom& random);

    // A burst of count particles begins.
    virtual void Prepare(int count) = 0;
    virtual void Emit(const ParticleEmitter& emitter, Particle& particle) = 0;

protected:
    SpawnShape(const BundleData::Params& params, UniformRandom& random) : params_(params), random_(random) {}

    const BundleData::Params& params_;
    UniformRandom& random_;
};

}  // namespace Quillane::Player::Particles
