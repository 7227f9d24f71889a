#pragma once

#include <memory>

#include "host/Color.h"
#include "host/Vector.h"
#include "scene/UniformRandom.h"
#include "scene/particles/BundleData.h"
#include "scene/particles/IParticleSprite.h"
#include "scene/particles/ISpawnTarget.h"
#include "scene/particles/ParticleEasing.h"
#include "scene/particles/ParticleSpawner.h"

namespace Quillane::Player::Particles {

// One sprite of a running effect with a lifetime and tracks: motion (ballistic with
// gravity and floor bounces, or an eased travel), colour, alpha with a fade-in,
// rotation, and scale with a scale-in. Every random value is drawn once, in Init, in a
// fixed order; Update only evaluates. Particle space has y down: gravity adds to y and
// the floor lies at a y above 0.
class Particle {
public:
    Particle(const BundleData::Emitter& emitter, std::shared_ptr<const IParticleSprite> sprite);

    void Init(ISpawnTarget& spawn, UniformRandom& random);
    void Update(float dt, ISpawnTarget& spawn);
    // 1 for normal blending, 0 for the other mode.
    float GetBlendFactor() const { return settings->blendMode != 0 ? 0.0f : 1.0f; }
    const IParticleSprite& Sprite() const { return *sprite; }

    Host::Vector2 position;
    Host::Vector2 scale{1, 1};
    // The direction of travel as the shape sets it; afterwards the drawn rotation.
    float angle = 0;
    Host::Color color = Host::Color::White();
    bool dead = false;
    float age = 0;

    std::shared_ptr<const IParticleSprite> sprite;
    float duration = 0;
    // With gravity: velocity per 1/60 s; without: the whole travel.
    Host::Vector2 motion;
    Host::Vector2 startPosition;
    EasingFunction distanceEase = &ParticleEasing::Linear;
    const BundleData::Settings* settings;
    Host::Color tintStart = Host::Color::White();
    Host::Color tintEnd = Host::Color::White();
    EasingFunction tintEase = &ParticleEasing::Linear;
    float alphaStart = 0;
    float alphaDelta = 0;
    // Null: linear.
    EasingFunction alphaEase = nullptr;
    float fadeInRest = 0;
    float fadeInDuration = 0;
    EasingFunction fadeInEase = &ParticleEasing::Linear;
    float rotationSpeed = 0;
    Host::Vector2 scaleStart;
    Host::Vector2 scaleDelta;
    EasingFunction scaleEaseX = &ParticleEasing::Linear;
    EasingFunction scaleEaseY = &ParticleEasing::Linear;
    float scaleInRest = 0;
    float scaleInDuration = 0;
    EasingFunction scaleInEase = &ParticleEasing::Linear;
    float gravity;
    bool useGravity;
    float floorY;
    float bounce = 0;
    float keep = 0;
    bool halfwayPending = false;
    SpawnerList children;

private:
    std::shared_ptr<ParticleSpawner> StartSpawner(ISpawnTarget& spawn, const BundleData::Spawn& record);
    void SpawnEvent(ISpawnTarget& spawn, const std::vector<BundleData::Spawn>& records);
    void Death(ISpawnTarget& spawn);
};

}  // namespace Quillane::Player::Particles
