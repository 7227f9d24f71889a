/*
 * Runs one particle from its first values to its death. The constructor takes the emitter's
 * settings, Init draws the random values and starts the spawners due at birth, and each Update
 * adds to the age and brings position, colour, alpha, rotation and scale up to date. Init has to
 * come after position and angle are set, since it reads both. Spawners are started through
 * ISpawnTarget; child spawners are kept and moved along until Death marks them finished.
 */
#include "scene/particles/Particle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Quillane::Player::Particles {

namespace {

constexpr float kPi = 3.1415927f;
// Frame time of the per-frame amounts, as the bundle files count it.
constexpr float kFrame = 0.0166666f;

// Reads 0xRRGGBB: 0xFF8000 gives red 1, green 128/255 (about 0.5) and blue 0. Higher bits are
// ignored and alpha is 1.
Host::Color Rgb(std::uint32_t value) {
    return {static_cast<float>((value >> 16) & 0xFFu) / 255, static_cast<float>((value >> 8) & 0xFFu) / 255,
            static_cast<float>(value & 0xFFu) / 255, 1};
}

EasingFunction EaseIn(const std::string& name) {
    return ParticleEasing::ByName(name.empty() ? "easeInSine" : name);
}

}  // namespace

// settings points into the emitter record, which must therefore outlive the particle. A floorY of
// -1 stands for no floor, as Update tests for a value above 0.
Particle::Particle(const BundleData::Emitter& emitter, std::shared_ptr<const IParticleSprite> sprite)
    : sprite(std::move(sprite)),
      settings(&emitter.particleSettings),
      gravity(emitter.gravity),
      useGravity(emitter.useGravity),
      floorY(emitter.useFloor ? emitter.floorY : -1) {}

// Which values are drawn depends on the settings' flags, so moving a block or adding a draw shifts
// the later values taken from the same random source.
void Particle::Init(ISpawnTarget& spawn, UniformRandom& random) {
    const BundleData::Settings& s = *settings;
    duration = random.Range(s.durationMin, s.durationMax);
    startPosition = position;

    // Motion is worked out before the rotation block, which may replace angle: up to here angle is
    // still the direction of travel.
    if (useGravity) {
        bounce = random.Range(s.bounceFacMin, s.bounceFacMax);
        keep = 1 - random.Range(s.frictionMin, s.frictionMax);
        if (s.useMotion) {
            const float speed = random.Range(s.moveSpeedMin, s.moveSpeedMax);
            motion = {std::cos(angle) * speed, std::sin(angle) * speed};
        }
    } else if (s.useMotion) {
        const float distance = random.Range(s.distanceMin, s.distanceMax);
        motion = {std::cos(angle) * distance * 0.8f * 0.8f, std::sin(angle) * distance * 0.8f * 0.8f};
        distanceEase = ParticleEasing::ByName(s.distanceEase);
    }

    if (s.useTint) {
        tintStart = Rgb(s.tintStart);
        tintEnd = Rgb(s.tintEnd);
        tintEase = ParticleEasing::ByName(s.tintEase);
        color = tintStart;
    } else {
        color = Host::Color::White();
    }

    if (s.useAlpha) {
        alphaStart = random.Range(s.alphaStartMin, s.alphaStartMax);
        alphaDelta = random.Range(s.alphaEndMin, s.alphaEndMax) - alphaStart;
        alphaEase = s.alphaEase.empty() ? nullptr : ParticleEasing::ByName(s.alphaEase);
        if (s.fadeIn) {
            // The lifetime is split in two: a duration of 2 with a factor of 0.25 gives 0.5 of
            // fade-in and leaves 1.5 for the main alpha track.
            fadeInRest = duration * (1 - s.fadeInDurationFac);
            fadeInDuration = duration * s.fadeInDurationFac;
            fadeInEase = EaseIn(s.fadeInEase);
        }
    }

    if (s.useRotation) {
        if (s.randomStartRotation && !s.align) angle = random.Range(-kPi, kPi);
        rotationSpeed = random.Range(s.rotationSpeedMin, s.rotationSpeedMax);
        if (s.randomRotationDirection && random.Range(-1, 1) > 0) rotationSpeed = -rotationSpeed;
    }

    if (s.useScale) {
        if (s.uniformScale) {
            scaleEaseX = scaleEaseY = ParticleEasing::ByName(s.scaleEase);
            scaleStart.x = scaleStart.y = random.Range(s.scaleStartMin, s.scaleStartMax);
            scaleDelta.x = scaleDelta.y = random.Range(s.scaleEndMin, s.scaleEndMax) - scaleStart.x;
        } else {
            scaleEaseX = ParticleEasing::ByName(s.scaleXEase);
            scaleEaseY = ParticleEasing::ByName(s.scaleYEase);
            scaleStart.x = random.Range(s.scaleXStartMin, s.scaleXStartMax);
            scaleStart.y = random.Range(s.scaleYStartMin, s.scaleYStartMax);
            scaleDelta.x = random.Range(s.scaleXEndMin, s.scaleXEndMax) - scaleStart.x;
            scaleDelta.y = random.Range(s.scaleYEndMin, s.scaleYEndMax) - scaleStart.y;
        }
        if (s.scaleIn) {
            scaleInRest = duration * (1 - s.scaleInDurationFac);
            scaleInDuration = duration * s.scaleInDurationFac;
            scaleInEase = EaseIn(s.scaleInEase);
            scale = {0, 0};
        } else {
            scale = scaleStart;
        }
    } else {
        scale = {1, 1};
    }

    if (s.useSpawns) {
        for (const BundleData::Spawn& record : s.spawn.onStart) StartSpawner(spawn, record);
        halfwayPending = !s.spawn.onHalfway.empty();
    }
    if (s.useChilds) {
        for (const BundleData::Spawn& record : s.childs) {
            // Records that start nothing are left out, so Update and Death can use each child
            // without a null check.
            if (auto child = StartSpawner(spawn, record)) children.push_back(std::move(child));
        }
    }
}

void Particle::Update(float dt, ISpawnTarget& spawn) {
    const BundleData::Settings& s = *settings;
    age += dt;
    if (age > duration) {
        Death(spawn);
        return;
    }

    if (useGravity) {
        // Velocity is counted per kFrame seconds, so a dt of 0.0333332 gives k = 2. The position
        // moves by the velocity from before this step's gravity.
        const float k = dt / kFrame;
        position.x += motion.x * k;
        position.y += motion.y * k;
        motion.y += gravity * k;
        if (s.align) angle = std::atan2(motion.y, motion.x);
        if (floorY > 0 && position.y > floorY) {
            // Put back on the floor before anything starts, so onBounce spawners, and onComplete
            // ones when stopOnBounce ends the particle here, begin at floorY. With a bounce of
            // 0.5, a downward speed of 4 becomes an upward 2.
            position.y = floorY;
            motion.x *= keep;
            motion.y = -(motion.y * bounce);
            SpawnEvent(spawn, s.spawn.onBounce);
            if (s.stopOnBounce) {
                Death(spawn);
                return;
            }
        }
    } else if (s.useMotion) {
        const float travelled = distanceEase(age, 0, 1, duration);
        // Measured from startPosition each time, so a position changed from outside is lost at the
        // next Update.
        position = {startPosition.x + motion.x * travelled, startPosition.y + motion.y * travelled};
    }

    if (s.useTint) {
        const float e = std::clamp(tintEase(age, 0, 1, duration), 0.0f, 1.0f);
        color = {tintStart.r + (tintEnd.r - tintStart.r) * e, tintStart.g + (tintEnd.g - tintStart.g) * e,
                 tintStart.b + (tintEnd.b - tintStart.b) * e, tintStart.a + (tintEnd.a - tintStart.a) * e};
    }

    // Has to follow the tint, which writes the whole colour including alpha.
    if (s.useAlpha) {
        const EasingFunction alpha = alphaEase ? alphaEase : &ParticleEasing::Linear;
        // The fade-in goes from 0 to alphaStart, then the main track runs on its own clock: with
        // 0.5 of fade-in and 1.5 left, age 1.25 reads it at 0.75, halfway through.
        if (s.fadeIn && age < fadeInDuration)
            color.a = fadeInEase(age, 0, alphaStart, fadeInDuration);
        else if (s.fadeIn)
            color.a = alpha(age - fadeInDuration, alphaStart, alphaDelta, fadeInRest);
        else
            color.a = alpha(age, alphaStart, alphaDelta, duration);
    }

    if (s.useRotation) angle += dt / kFrame * rotationSpeed;

    if (s.useScale) {
        // Without a scale-in, scaleInDuration stays 0, so the subtractions below leave age as it
        // is and the track spans the whole duration.
        const float span = s.scaleIn ? scaleInRest : duration;
        if (s.scaleIn && age < scaleInDuration)
            scale.x = scaleInEase(age, 0, scaleStart.x, scaleInDuration);
        else
            scale.x = scaleEaseX(age - scaleInDuration, scaleStart.x, scaleDelta.x, span);
        if (s.uniformScale)
            scale.y = scale.x;
        else if (s.scaleIn && age < scaleInDuration)
            scale.y = scaleInEase(age, 0, scaleStart.y, scaleInDuration);
        else
            scale.y = scaleEaseY(age - scaleInDuration, scaleStart.y, scaleDelta.y, span);
    }

    if (halfwayPending && age > 0.5f) {
        halfwayPending = false;
        SpawnEvent(spawn, s.spawn.onHalfway);
    }

    if (s.useChilds) {
        for (const auto& child : children) {
            child->position = position;
            if (child->adoptRotation) child->rotation = angle;
        }
    }
}

std::shared_ptr<ParticleSpawner> Particle::StartSpawner(ISpawnTarget& spawn,
                                                        const BundleData::Spawn& record) {
    std::shared_ptr<ParticleSpawner> spawner = spawn.Spawn(record);
    if (!spawner) return nullptr;
    spawner->position = position;
    if (record.adoptRotation) spawner->rotation += angle;
    return spawner;
}

void Particle::SpawnEvent(ISpawnTarget& spawn, const std::vector<BundleData::Spawn>& records) {
    if (!settings->useSpawns) return;
    for (const BundleData::Spawn& record : records) StartSpawner(spawn, record);
}

// Starts the onComplete spawners at the current position, then only sets flags: neither the
// particle nor its children are removed here.
void Particle::Death(ISpawnTarget& spawn) {
    SpawnEvent(spawn, settings->spawn.onComplete);
    dead = true;
    if (settings->useChilds) {
        for (const auto& child : children) child->finished = true;
    }
}

}  // namespace Quillane::Player::Particles
