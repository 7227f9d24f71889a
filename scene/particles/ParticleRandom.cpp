#include "scene/particles/ParticleRandom.h"

#include "host/Context.h"

namespace Quillane::Player::Particles {

UniformRandom& ParticleRandom::Current() {
    ParticleRandom& slot = Host::Context::Current().Get<ParticleRandom>();
    if (!slot.generator) slot.generator = std::make_shared<MersenneRandom>();
    return *slot.generator;
}

void ParticleRandom::Set(std::shared_ptr<UniformRandom> generator) {
    Host::Context::Current().Get<ParticleRandom>().generator = std::move(generator);
}

}  // namespace Quillane::Player::Particles
