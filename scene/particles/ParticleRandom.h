#pragma once

#include <memory>

#include "scene/UniformRandom.h"

namespace Quillane::Player::Particles {

// The one generator every particle draw comes from, in the current context: a
// MersenneRandom from the system's random device until a test sets its own.
struct ParticleRandom {
    std::shared_ptr<UniformRandom> generator;

    static UniformRandom& Current();
    static void Set(std::shared_ptr<UniformRandom> generator);
};

}  // namespace Quillane::Player::Particles
