#pragma once

#include <memory>
#include <vector>

#include "scene/UniformRandom.h"
#include "scene/particles/BundleData.h"
#include "scene/particles/IParticleSprite.h"
#include "scene/particles/ParticleSpawner.h"
#include "scene/particles/SpawnShape.h"

namespace Quillane::Player::Particles {

// Emits bursts of particles from its shape: a burst emitter (duration below 0.001) once,
// others at its start and then once per drawn interval until its duration is over
// (never, when infinite). A long frame catches up with the bursts it missed, each aged
// by how late it is, but at most kMaxBurstsPerUpdate of them; a frequency of 0 or less
// gives one burst per update.
class ParticleEmitter final : public ParticleSpawner {
public:
    static constexpr int kMaxBurstsPerUpdate = 60;

    ParticleEmitter(const BundleData::Emitter& data, std::shared_ptr<const IParticleSprite> sprite,
                    UniformRandom& random);

    void Init(ISpawnTarget& spawn) override;
    void Update(float dt, std::vector<Particle>& particles, ISpawnTarget& spawn) override;

    const BundleData::Emitter& data;
    std::unique_ptr<SpawnShape> shape;
    std::shared_ptr<const IParticleSprite> sprite;
    float elapsed = 0;
    // When the next burst is due.
    float nextSpawn = 0;
    SpawnerList children;

private:
    void Emit(float ageOffset, std::vector<Particle>& particles, ISpawnTarget& spawn);

    UniformRandom& random_;
    bool burst_ = false;
};

}  // namespace Quillane::Player::Particles
