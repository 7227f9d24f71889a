/*
 * Runs one effect: the constructor makes its scene object and renderer and starts the first
 * emitter, and Update then advances the spawners, ages the particles, drops what has ended and
 * hands the rest to the renderer. Spawners and particles call back through ISpawnTarget, so Spawn
 * can be entered again while a spawner is being started or updated. The spawner list, the particle
 * list and the nesting depth are the state these calls share. The setters only move or tint the
 * scene object and do not touch the simulation.
 */
#include "scene/particles/ParticleEffect.h"

#include <string_view>
#include <utility>

#include "host/GameObject.h"
#include "host/Host.h"
#include "host/Log.h"
#include "scene/particles/AnimatedParticleSprite.h"
#include "scene/particles/ParticleSprite.h"

namespace Quillane::Player::Particles {

ParticleEffect::ParticleEffect(std::int32_t emitterId, std::shared_ptr<const BundleData> bundle,
                               std::shared_ptr<const AtlasData> atlas,
                               std::shared_ptr<Host::Texture2D> texture, Host::Transform& parent,
                               UniformRandom& random)
    : bundle_(std::move(bundle)), atlas_(std::move(atlas)), random_(random) {
    Host::GameObject& under = parent.Object();
    Host::GameObject& root = under.GetHost().CreateObject("particles", &under);
    root.SetLayer(under.Layer());
    // Held by handle because the object can go before the effect does; the methods below test for
    // null and then do nothing.
    root_ = Host::Handle<Host::GameObject>(root);
    ShaderUniformRendrer& renderer = root.AddComponent<ShaderUniformRendrer>();
    renderer.Init(std::move(texture));
    renderer_ = Host::Handle<ShaderUniformRendrer>(renderer);
    BundleData::Spawn first;
    first.type = 0;
    first.id = emitterId;
    first.scale = 1;
    Spawn(first);
}

std::shared_ptr<ParticleSpawner> ParticleEffect::Spawn(const BundleData::Spawn& record) {
    if (spawners_.size() >= kMaxSpawners) {
        if (!spawnerCapLogged_)
            Host::Log::Warning("particle effect reached its cap of spawners; no more start");
        spawnerCapLogged_ = true;
        return nullptr;
    }
    // Init of a new emitter calls Spawn again for its children, so depth_ counts the starts in
    // progress. An emitter that lists itself as a child would otherwise recurse without end; here
    // 16 nested starts succeed and the 17th gives null.
    if (depth_ >= kMaxSpawnDepth) {
        if (!depthLogged_)
            Host::Log::Warning("particle spawners start each other too deep; the chain is cut");
        depthLogged_ = true;
        return nullptr;
    }
    ++depth_;
    std::shared_ptr<ParticleSpawner> spawner;
    if (record.type == 1)
        spawner = SpawnSequence(record.id);
    else if (record.type == 0)
        spawner = SpawnEmitter(record.id);
    --depth_;
    if (spawner) {
        spawner->adoptRotation = record.adoptRotation;
        // Taken before the caller adds its own rotation, so a parent can later set baseRotation +
        // its rotation each update without the sum building up.
        spawner->baseRotation = spawner->rotation;
    }
    return spawner;
}

bool ParticleEffect::HasRoomForParticle(std::size_t liveParticles) {
    // The caller asks before each particle it adds: 9999 live ones leave room for one more, 10000
    // do not.
    if (liveParticles < kMaxParticles) return true;
    if (!particleCapLogged_) Host::Log::Warning("particle effect reached its cap of live particles");
    particleCapLogged_ = true;
    return false;
}

std::shared_ptr<const IParticleSprite> ParticleEffect::MakeSprite(const BundleData::Settings& settings) {
    const BundleData::ComponentParams& params = settings.componentParams;
    const Host::Vector2 anchor{params.anchorX, params.anchorY};
    if (settings.componentType == 1) {
        // The closing underscore keeps longer ids out: "star" matches "mc_star_1" but not
        // "mc_starfish_1". Frames play in text order, so "mc_star_10" comes before "mc_star_2"
        // unless the numbers are padded.
        const std::string prefix = "mc_" + settings.componentID + "_";
        std::vector<const AtlasData::Frame*> frames;
        // The map keeps the names in ascending order.
        for (auto it = atlas_->frames.lower_bound(prefix);
             it != atlas_->frames.end() && std::string_view(it->first).starts_with(prefix); ++it) {
            frames.push_back(&it->second);
        }
        if (frames.empty()) return nullptr;
        // Drawn once per sprite, so all particles of one emitter share the speed.
        const float speed = random_.Range(params.animationSpeedMin, params.animationSpeedMax);
        return std::make_shared<AnimatedParticleSprite>(frames, anchor, speed, params.loop);
    }
    if (settings.componentType == 0) {
        const auto found = atlas_->frames.find(settings.componentID);
        if (found == atlas_->frames.end()) return nullptr;
        return std::make_shared<ParticleSprite>(found->second, anchor);
    }
    return nullptr;
}

std::shared_ptr<ParticleEmitter> ParticleEffect::SpawnEmitter(std::int32_t id) {
    const BundleData::Emitter* data = bundle_->FindEmitter(id);
    if (!data) return nullptr;
    // The emitter keeps a reference to the record, which bundle_ must keep alive. With a null
    // sprite it still runs and starts its children but emits nothing.
    auto emitter = std::make_shared<ParticleEmitter>(*data, MakeSprite(data->particleSettings), random_);
    // Its children start first, so they come before it in the list.
    emitter->Init(*this);
    spawners_.push_back(emitter);
    return emitter;
}

std::shared_ptr<ParticleSequence> ParticleEffect::SpawnSequence(std::int32_t id) {
    const BundleData::Sequence* data = bundle_->FindSequence(id);
    if (!data) return nullptr;
    auto sequence = std::make_shared<ParticleSequence>(*data, random_);
    sequence->Init(*this);
    spawners_.push_back(sequence);
    return sequence;
}

void ParticleEffect::Update(float dt) {
    if (!visible) return;
    // By index, with the size read again each time: an Update can append to spawners_ and move its
    // storage, which would break iterators. The raw pointer stays good because the spawner itself
    // does not move.
    for (std::size_t i = 0; i < spawners_.size(); ++i) {
        ParticleSpawner* spawner = spawners_[i].get();
        spawner->Update(dt, particles_, *this);
    }
    for (std::size_t i = 0; i < particles_.size(); ++i) particles_[i].Update(dt, *this);
    // Removal waits until both loops are done, since erasing inside them would shift the indexes.
    // It comes before drawing, so dead particles are not shown.
    std::erase_if(spawners_,
                  [](const std::shared_ptr<ParticleSpawner>& spawner) { return spawner->finished; });
    std::erase_if(particles_, [](const Particle& particle) { return particle.dead; });
    if (ShaderUniformRendrer* renderer = renderer_.Get()) renderer->UpdateParticles(particles_);
}

// Writes all three coordinates from the stored ones, so setting one keeps the others: SetX(5) and
// then SetY(3) places the root at {5, 3, 0}.
void ParticleEffect::PlaceRoot() {
    if (Host::GameObject* root = root_.Get()) root->GetTransform().SetLocalPosition({x_, y_, z_});
}

void ParticleEffect::SetX(float x) {
    x_ = x;
    PlaceRoot();
}

void ParticleEffect::SetY(float y) {
    y_ = y;
    PlaceRoot();
}

void ParticleEffect::SetZ(float z) {
    z_ = z;
    PlaceRoot();
}

void ParticleEffect::SetScale(float scale) {
    if (Host::GameObject* root = root_.Get()) root->GetTransform().SetLocalScale({scale, scale, 1});
}

void ParticleEffect::SetRotation(float radians) {
    if (Host::GameObject* root = root_.Get())
        root->GetTransform().SetLocalEulerAngles({0, 0, radians * 180 / 3.1415927f});
}

void ParticleEffect::SetColor(Host::Color colour, float saturation) {
    if (ShaderUniformRendrer* renderer = renderer_.Get()) renderer->SetColor(colour, saturation);
}

void ParticleEffect::SetName(std::string name) {
    if (Host::GameObject* root = root_.Get()) root->SetName(std::move(name));
}

// The renderer is released first, while its object still exists. Spawners and particles stay until
// the effect itself is deleted.
void ParticleEffect::Destroy() {
    if (ShaderUniformRendrer* renderer = renderer_.Get()) renderer->Release();
    if (Host::GameObject* root = root_.Get()) root->Destroy();
}

}  // namespace Quillane::Player::Particles
