#pragma once

#include <vector>

#include "scene/UniformRandom.h"
#include "scene/particles/BundleData.h"
#include "scene/particles/ParticleSpawner.h"

namespace Quillane::Player::Particles {

// Starts emitters at set times, one step per update at most (a later due step waits for
// the next update); step delays count from the sequence's start.
class ParticleSequence final : public ParticleSpawner {
public:
    ParticleSequence(const BundleData::Sequence& data, UniformRandom& random) : data(data), random_(random) {}

    void Init(ISpawnTarget& spawn) override;
    void Update(float dt, std::vector<Particle>& particles, ISpawnTarget& spawn) override;

    const BundleData::Sequence& data;
    float elapsed = 0;
    float nextTime = 0;
    // The current step; -1 before the first.
    int index = -1;

private:
    void NextStep();

    UniformRandom& random_;
};

}  // namespace Quillane::Player::Particles
