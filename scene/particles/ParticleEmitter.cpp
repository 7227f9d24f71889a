/*
 * Emits particles in timed bursts and carries child spawners along. Init starts the children once;
 * each Update then moves the clock, emits the bursts that have come due and passes position and
 * rotation on to the children. New particles go straight into the caller's list, while room checks
 * and new spawners go through the spawn target.
 */
#include "scene/particles/ParticleEmitter.h"

#include <algorithm>

#include "scene/particles/ISpawnTarget.h"
#include "scene/particles/Particle.h"

namespace Quillane::Player::Particles {

ParticleEmitter::ParticleEmitter(const BundleData::Emitter& data,
                                 std::shared_ptr<const IParticleSprite> sprite, UniformRandom& random)
    : data(data), shape(SpawnShape::Create(data.core, random)), sprite(std::move(sprite)), random_(random) {
    rotation = data.rotation;
}

void ParticleEmitter::Init(ISpawnTarget& spawn) {
    for (const BundleData::Spawn& record : data.childs) {
        std::shared_ptr<ParticleSpawner> child = spawn.Spawn(record);
        if (!child) continue;
        child->position = position;
        if (record.adoptRotation) child->rotation += rotation;
        children.push_back(std::move(child));
    }
}

void ParticleEmitter::Update(float dt, std::vector<Particle>& particles, ISpawnTarget& spawn) {
    elapsed += dt;
    if (!data.infinite) {
        // Once only: the frames of dt 0 after a jump would burst again.
        if (data.duration < 0.001f && !finished && !burst_) {
            burst_ = true;
            Emit(0, particles, spawn);
        }
        // The update that ends the emitter returns here, so it emits no timed bursts and no longer
        // moves the children.
        if (elapsed > data.duration) {
            finished = true;
            return;
        }
    }
    // autoRotation is radians per sixtieth of a second: 0.01 turns 0.6 radians in a second.
    rotation += dt * 60 * data.autoRotation;
    // With elapsed 0.5, nextSpawn 0.1 and intervals of 0.15, bursts go out for 0.1, 0.25 and 0.4,
    // aged 0.4, 0.25 and 0.1, and nextSpawn ends at 0.55.
    for (int bursts = 0; elapsed > nextSpawn && bursts < kMaxBurstsPerUpdate; ++bursts) {
        Emit(elapsed - nextSpawn, particles, spawn);
        const float interval = random_.Range(data.spawnFrequencyMin, data.spawnFrequencyMax);
        if (!(interval > 0)) {
            // No time passes between such bursts: the next one waits for the next update.
            nextSpawn = elapsed;
            break;
        }
        nextSpawn += interval;
    }
    // Bursts past the cap are dropped, not kept owing.
    if (elapsed > nextSpawn) nextSpawn = elapsed;
    for (const auto& child : children) {
        child->position = position;
        if (child->adoptRotation) child->rotation = child->baseRotation + rotation;
    }
}

void ParticleEmitter::Emit(float ageOffset, std::vector<Particle>& particles, ISpawnTarget& spawn) {
    if (!sprite || !shape) return;
    // A maximum below the minimum is raised to it, so the range is never reversed.
    const int count = random_.RangeInt(data.spawnCountMin, std::max(data.spawnCountMin, data.spawnCountMax));
    shape->Prepare(count);
    for (int i = 0; i < count; ++i) {
        if (!spawn.HasRoomForParticle(particles.size())) return;
        // The reference holds only until the list grows again, so nothing called on this particle
        // may add to the list.
        Particle& particle = particles.emplace_back(data, sprite);
        shape->Emit(*this, particle);
        particle.Init(spawn, random_);
        particle.Update(ageOffset, spawn);
    }
}

}  // namespace Quillane::Player::Particles
