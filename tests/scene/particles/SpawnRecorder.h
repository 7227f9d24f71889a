/*
 * Gives particle tests a spawn target that records requests instead of running effects, and a
 * helper that makes the records to request.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "scene/particles/ISpawnTarget.h"
#include "scene/particles/Particle.h"

namespace Quillane::Testing {

// Sets the scale to 1 and leaves fields not named here at their defaults.
inline Player::Particles::BundleData::Spawn SpawnRecord(std::int32_t type, std::int32_t id,
                                                        bool adoptRotation = false) {
    Player::Particles::BundleData::Spawn record;
    record.type = type;
    record.id = id;
    record.scale = 1;
    record.adoptRotation = adoptRotation;
    return record;
}

// Starts a plain spawner for every record and keeps what was asked for.
class SpawnRecorder final : public Player::Particles::ISpawnTarget {
public:
    // Has no behaviour of its own, so changes a test sees in its position, rotation or finished
    // flag come from the particle that holds it.
    class Plain final : public Player::Particles::ParticleSpawner {
    public:
        void Init(Player::Particles::ISpawnTarget&) override {}
        void Update(float, std::vector<Player::Particles::Particle>&,
                    Player::Particles::ISpawnTarget&) override {}
    };

    std::vector<std::int32_t> ids;
    std::vector<std::shared_ptr<Plain>> started;

    std::shared_ptr<Player::Particles::ParticleSpawner> Spawn(
        const Player::Particles::BundleData::Spawn& record) override {
        ids.push_back(record.id);
        auto spawner = std::make_shared<Plain>();
        spawner->adoptRotation = record.adoptRotation;
        // The list shares ownership, so a spawner outlives the caller that asked for it.
        started.push_back(spawner);
        return spawner;
    }
    // Room is never refused, so a missing spawn can't be put down to a particle limit.
    bool HasRoomForParticle(std::size_t) override { return true; }
};

}  // namespace Quillane::Testing
