#pragma once

#include <memory>
#include <vector>

#include "host/Vector.h"

namespace Quillane::Player::Particles {

class Particle;
class ISpawnTarget;

// Something that starts particles or other spawners over time: an emitter or a
// sequence. Positions are in the effect's particle space; rotations are radians.
class ParticleSpawner {
public:
    virtual ~ParticleSpawner() = default;
    ParticleSpawner(const ParticleSpawner&) = delete;
    ParticleSpawner& operator=(const ParticleSpawner&) = delete;

    // Starts what the spawner starts at once (an emitter's children, a sequence's first step).
    virtual void Init(ISpawnTarget& spawn) = 0;
    virtual void Update(float dt, std::vector<Particle>& particles, ISpawnTarget& spawn) = 0;

    Host::Vector2 position;
    float rotation = 0;
    // The rotation it had when it was started.
    float baseRotation = 0;
    bool finished = false;
    // It turns with the spawner or particle that started it.
    bool adoptRotation = false;

protected:
    ParticleSpawner() = default;
};

using SpawnerList = std::vector<std::shared_ptr<ParticleSpawner>>;

}  // namespace Quillane::Player::Particles
