/*
 * Walks a list of timed steps, starting an emitter for each usable one. NextStep sets the due time
 * or marks the end, and Update waits for that time.
 */
#include "scene/particles/ParticleSequence.h"

#include <charconv>
#include <cstdint>

#include "scene/particles/ISpawnTarget.h"

namespace Quillane::Player::Particles {

namespace {

// The whole text as a decimal integer.
bool ReadId(const std::string& text, std::int32_t& id) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, id);
    // Rejects "12a", where parsing stops early, and numbers too large for the type.
    return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

void ParticleSequence::Init(ISpawnTarget&) {
    index = -1;
    NextStep();
}

void ParticleSequence::NextStep() {
    index += 1;
    // Counted from the start, not from the last step: a delay of 1 with step delays 0.5 and 2
    // gives 1.5 and 3.
    if (index < static_cast<int>(data.effects.size()))
        nextTime = data.delay + data.effects[static_cast<std::size_t>(index)].delay;
    else
        finished = true;
}

void ParticleSequence::Update(float dt, std::vector<Particle>&, ISpawnTarget& spawn) {
    if (finished) return;
    elapsed += dt;
    if (elapsed < nextTime) return;
    const BundleData::EffectSettings& step = data.effects[static_cast<std::size_t>(index)];
    std::int32_t id = 0;
    // A step that fails this test starts nothing, but the sequence still moves on.
    if (step.componentType == 2 && ReadId(step.componentId, id)) {
        BundleData::Spawn record;
        record.type = 0;
        record.id = id;
        record.scale = random_.Range(step.scaleMin, step.scaleMax);
        if (std::shared_ptr<ParticleSpawner> started = spawn.Spawn(record)) {
            started->position = position;
            started->rotation = rotation + random_.Range(step.rotationMin, step.rotationMax);
        }
    }
    NextStep();
}

}  // namespace Quillane::Player::Particles
