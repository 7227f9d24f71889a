/*
 * Keeps the generator in the current Scene2DGlobals and makes it on first use.
 */
#include "scene/particles/ParticleRandom.h"

#include "scene/Scene2DGlobals.h"

namespace Quillane::Player::Particles {

UniformRandom& ParticleRandom::Current() {
    ParticleRandom& slot = Scene2DGlobals::Current().particleRandom;
    if (!slot.generator) slot.generator = std::make_shared<MersenneRandom>();
    return *slot.generator;
}

// After a null is set, the next Current() makes a new MersenneRandom.
void ParticleRandom::Set(std::shared_ptr<UniformRandom> generator) {
    Scene2DGlobals::Current().particleRandom.generator = std::move(generator);
}

}  // namespace Quillane::Player::Particles
