#pragma once

#include <memory>

#include "scene/particles/BundleData.h"
#include "scene/particles/ParticleSpawner.h"

namespace Quillane::Player::Particles {

// Starts the spawner a Spawn record asks for (the effect does), so that spawners and
// particles can start others without knowing the effect.
class ISpawnTarget {
public:
    // The started spawner, or null when the record starts nothing.
    virtual std::shared_ptr<ParticleSpawner> Spawn(const BundleData::Spawn& record) = 0;
    // Whether a burst may add another particle (the effect caps its live particles).
    virtual bool HasRoomForParticle(std::size_t liveParticles) = 0;

protected:
    ~ISpawnTarget() = default;
};

}  // namespace Quillane::Player::Particles
