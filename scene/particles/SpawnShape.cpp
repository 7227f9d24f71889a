/*
 * Creates a spawn shape by type name and implements how box, circle and ring place particles. Each
 * Emit draws or steps an offset, turns it by the emitter's rotation and writes position and angle.
 * Shapes keep references to the params and the random source, so both must outlive them.
 */
#include "scene/particles/SpawnShape.h"

#include <cmath>

#include "scene/particles/BoxSpawnShape.h"
#include "scene/particles/CircleSpawnShape.h"
#include "scene/particles/Particle.h"
#include "scene/particles/ParticleEmitter.h"
#include "scene/particles/RingSpawnShape.h"

namespace Quillane::Player::Particles {

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

}  // namespace

std::unique_ptr<SpawnShape> SpawnShape::Create(const BundleData::Core& core, UniformRandom& random) {
    if (core.type == "box") return std::make_unique<BoxSpawnShape>(core.params, random);
    if (core.type == "circle") return std::make_unique<CircleSpawnShape>(core.params, random);
    if (core.type == "ring") return std::make_unique<RingSpawnShape>(core.params, random);
    return nullptr;
}

void BoxSpawnShape::Emit(const ParticleEmitter& emitter, Particle& particle) {
    // Half of a draw from -width..width: a width of 10 gives -5..5 around the emitter.
    const float a = random_.Range(-params_.width, params_.width) * 0.5f;
    const float b = random_.Range(-params_.height, params_.height) * 0.5f;
    const float theta = emitter.rotation;
    const float cos = std::cos(theta);
    const float sin = std::sin(theta);
    particle.position = {emitter.position.x + a * cos - b * sin, emitter.position.y + a * sin + b * cos};
    // Radial particles head from the centre through their own spot; the others share the emitter's
    // heading.
    particle.angle = params_.radial ? theta + std::atan2(b, a) : theta;
}

void CircleSpawnShape::Emit(const ParticleEmitter& emitter, Particle& particle) {
    const float spread = params_.angle;
    // A spread near zero means the whole circle, not a single direction; a spread of 1 gives
    // offsets of -0.5..0.5.
    const float offset =
        std::fabs(spread) < 0.001f ? random_.Range(-kPi, kPi) : random_.Range(-spread, spread) * 0.5f;
    const float phi = emitter.rotation + offset;
    particle.position = emitter.position;
    if (params_.radius > 0.001f) {
        // The radius is drawn evenly, not the area, so particles crowd towards the centre.
        const float r = random_.Range(0, params_.radius);
        particle.position.x += r * std::cos(phi);
        particle.position.y += r * std::sin(phi);
    }
    particle.angle = params_.radial ? phi : emitter.rotation;
}

void RingSpawnShape::Prepare(int count) {
    const float spread = params_.angle;
    // A spread within 0.1 of a full turn, or above it, counts as closed. A closed ring divides by
    // count, so the last particle stops one step short of the first: 4 over a full turn stand 90
    // degrees apart. An open arc divides by count - 1 to fill both ends: 3 over 90 degrees stand
    // at -45, 0 and 45.
    const bool full = !(kTwoPi - spread >= 0.1f);
    current_ = full ? spread : -spread / 2;
    // A burst of one (or none) never takes a step, so none is divided by zero.
    const int gaps = full ? count : count - 1;
    step_ = gaps > 0 ? spread / static_cast<float>(gaps) : 0;
}

void RingSpawnShape::Emit(const ParticleEmitter& emitter, Particle& particle) {
    float offset = 0;
    // Uniform rings rely on Prepare having run for this burst, since each call moves current_ on
    // by one step.
    if (params_.uniform) {
        offset = current_;
        current_ += step_;
    } else {
        offset = random_.Range(-params_.angle, params_.angle) * 0.5f;
    }
    const float phi = emitter.rotation + offset;
    particle.position = {emitter.position.x + params_.radius * std::cos(phi),
                         emitter.position.y + params_.radius * std::sin(phi)};
    particle.angle = params_.radial ? phi : emitter.rotation;
}

}  // namespace Quillane::Player::Particles
