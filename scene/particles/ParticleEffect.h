#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Color.h"
#include "host/Handle.h"
#include "host/Transform.h"
#include "host/graphics/Texture2D.h"
#include "scene/UniformRandom.h"
#include "scene/particles/AtlasData.h"
#include "scene/particles/BundleData.h"
#include "scene/particles/ISpawnTarget.h"
#include "scene/particles/Particle.h"
#include "scene/particles/ParticleEmitter.h"
#include "scene/particles/ParticleSequence.h"
#include "scene/particles/ShaderUniformRendrer.h"

namespace Quillane::Player::Particles {

// One running effect: an object "particles" under a scene layer, its spawners and its
// live particles, advanced once a frame and drawn by a ShaderUniformRendrer. Spawners
// and particles started during an update take part in it; finished spawners and dead
// particles are dropped at its end, the others keeping their order. A broken bundle
// cannot take all memory: live particles and spawners are capped, and spawners that
// start each other at once stop at a nesting depth (each logged once per effect).
class ParticleEffect final : public ISpawnTarget {
public:
    static constexpr std::size_t kMaxParticles = 10000;
    static constexpr std::size_t kMaxSpawners = 10000;
    static constexpr int kMaxSpawnDepth = 16;

    // Starts the emitter with that id (none when the bundle has no such emitter).
    ParticleEffect(std::int32_t emitterId, std::shared_ptr<const BundleData> bundle,
                   std::shared_ptr<const AtlasData> atlas, std::shared_ptr<Host::Texture2D> texture,
                   Host::Transform& parent, UniformRandom& random);
    ParticleEffect(const ParticleEffect&) = delete;
    ParticleEffect& operator=(const ParticleEffect&) = delete;

    std::shared_ptr<ParticleSpawner> Spawn(const BundleData::Spawn& record) override;
    bool HasRoomForParticle(std::size_t liveParticles) override;
    std::shared_ptr<ParticleEmitter> SpawnEmitter(std::int32_t id);
    std::shared_ptr<ParticleSequence> SpawnSequence(std::int32_t id);

    // Nothing while hidden: no ageing, no drawing.
    void Update(float dt);

    void SetX(float x);
    void SetY(float y);
    void SetZ(float z);
    void SetScale(float scale);
    void SetRotation(float radians);
    void SetColor(Host::Color colour, float saturation);
    void SetName(std::string name);
    // Destroys the effect's object (and its renderer).
    void Destroy();

    bool visible = true;
    const SpawnerList& Spawners() const { return spawners_; }
    const std::vector<Particle>& Particles() const { return particles_; }
    // Null once the object is gone.
    Host::GameObject* Root() const { return root_.Get(); }
    ShaderUniformRendrer* Renderer() const { return renderer_.Get(); }

private:
    void PlaceRoot();
    std::shared_ptr<const IParticleSprite> MakeSprite(const BundleData::Settings& settings);

    float x_ = 0;
    float y_ = 0;
    float z_ = 0;
    Host::Handle<Host::GameObject> root_;
    Host::Handle<ShaderUniformRendrer> renderer_;
    SpawnerList spawners_;
    std::vector<Particle> particles_;
    std::shared_ptr<const BundleData> bundle_;
    std::shared_ptr<const AtlasData> atlas_;
    UniformRandom& random_;
    int depth_ = 0;
    bool particleCapLogged_ = false;
    bool spawnerCapLogged_ = false;
    bool depthLogged_ = false;
};

}  // namespace Quillane::Player::Particles
