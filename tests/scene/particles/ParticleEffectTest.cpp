/*
 * Runs particle effects frame by frame on bundles built in code and checks burst timing, counts
 * and caps, shapes, sequences, child emitters and clean-up. A test fills the bundle with
 * AddEmitter(), creates the effect with Start() and steps it with Update(dt), reading back its
 * particles and spawners; random draws are scripted beforehand where they matter. The spawner list
 * holds emitters and running sequences together, so tests that want emitters cast to them.
 */
#include "scene/particles/ParticleEffect.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/Log.h"
#include "host/ScopedContext.h"
#include "scene/particles/ParticleEmitter.h"
#include "scene/particles/ParticleSequence.h"
#include "tests/scene/particles/ScriptedParticleRandom.h"
#include "tests/scene/particles/SpawnRecorder.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player::Particles {
namespace {

using Testing::ScriptedParticleRandom;
using Testing::SpawnRecord;

constexpr float kPi = 3.1415927f;

// Effects under a layer object, without graphics (nothing is drawn), from bundles made
// here whose particles live long unless a test says otherwise.
class ParticleEffectTest : public ::testing::Test {
protected:
    ParticleEffectTest() {
        AtlasData::Frame dot;
        dot.frame = {0, 0, 2, 2};
        dot.spriteSourceSize = {0, 0, 2, 2};
        atlas->frames["dot"] = dot;
    }

    // Tests finish with a returned reference before adding another emitter, so nothing rests on
    // entries staying put as the list grows. With these defaults a short test sees one burst of
    // one particle, as the next is 100 seconds away.
    BundleData::Emitter& AddEmitter(std::int32_t id) {
        BundleData::Emitter& emitter = bundle->emitters.emplace_back();
        emitter.id = id;
        emitter.name = "e" + std::to_string(id);
        emitter.core.type = "box";
        emitter.spawnCountMin = emitter.spawnCountMax = 1;
        emitter.infinite = true;
        emitter.spawnFrequencyMin = emitter.spawnFrequencyMax = 100;
        emitter.particleSettings.componentID = "dot";
        emitter.particleSettings.durationMin = emitter.particleSettings.durationMax = 100;
        return emitter;
    }
    // Replaces the previous effect, so references to it or its spawners are dead after another
    // Start(). The random source is not reset and keeps the ranges it has recorded.
    ParticleEffect& Start(std::int32_t id) {
        effect = std::make_unique<ParticleEffect>(id, bundle, atlas, nullptr, layer.GetTransform(), random);
        return *effect;
    }
    std::vector<float> Ages() const {
        std::vector<float> ages;
        for (const Particle& particle : effect->Particles()) ages.push_back(particle.age);
        return ages;
    }

    Host::ScopedContext context;
    Host::Host host;
    Host::GameObject& layer = host.CreateObject("layer");
    ScriptedParticleRandom random;
    std::shared_ptr<BundleData> bundle = std::make_shared<BundleData>();
    std::shared_ptr<AtlasData> atlas = std::make_shared<AtlasData>();
    // Declared last and so destroyed first, while the layer and random source it was given still
    // exist.
    std::unique_ptr<ParticleEffect> effect;
};

TEST_F(ParticleEffectTest, ABurstEmitterBurstsOnceAlsoOverFramesOfNoTime) {
    BundleData::Emitter& burst = AddEmitter(1);
    burst.infinite = false;
    burst.duration = 0;
    burst.spawnCountMin = 10;
    burst.spawnCountMax = 13;
    random.ints = {11};
    ParticleEffect& fx = Start(1);
    for (int frame = 0; frame < 3; ++frame) fx.Update(0);
    EXPECT_EQ(fx.Particles().size(), 11u);
    // One recorded range means one count was drawn in the three frames. The spawner is still
    // listed, since no time has passed; the 0.1 second frame below drops it.
    EXPECT_EQ(random.intRanges, (std::vector<std::pair<std::int32_t, std::int32_t>>{{10, 13}}));
    EXPECT_EQ(fx.Spawners().size(), 1u);
    fx.Update(0.1f);
    EXPECT_EQ(fx.Particles().size(), 11u);
    EXPECT_TRUE(fx.Spawners().empty());
}

TEST_F(ParticleEffectTest, ALongFrameCatchesUpWithEachBurstAgedByItsLateness) {
    BundleData::Emitter& rain = AddEmitter(1);
    rain.spawnFrequencyMin = rain.spawnFrequencyMax = 0.1f;
    ParticleEffect& fx = Start(1);
    fx.Update(0.35f);
    // Bursts due at 0, 0.1, 0.2, 0.3: offsets 0.35 .. 0.05, then the frame's own update.
    const std::vector<float> ages = Ages();
    ASSERT_EQ(ages.size(), 4u);
    // An age is the burst's lateness plus the whole frame: the burst due at 0.1 is 0.25 late, so
    // 0.25 + 0.35 = 0.6. The oldest burst comes first.
    const float expected[] = {0.7f, 0.6f, 0.5f, 0.4f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(ages[i], expected[i], 1e-5f) << i;
}

TEST_F(ParticleEffectTest, FrequenciesOfNothingAndHugeFramesStillEndEachUpdate) {
    struct Row {
        const char* what;
        float frequency;
        std::vector<float> frames;
        std::size_t particles;
    };
    // With frequency 0 a frame bursts once if it has any length, so four frames, one of them 0,
    // give 3. The hour's frame owes about 3600 / 0.01 = 360000 bursts and is held to the cap.
    for (const Row& row : {Row{"frequency 0", 0, {0.1f, 0, 0.1f, 0.1f}, 3}, Row{"negative", -1, {0.2f}, 1},
                           Row{"an hour's frame", 0.01f, {3600}, ParticleEmitter::kMaxBurstsPerUpdate}}) {
        bundle->emitters.clear();
        BundleData::Emitter& emitter = AddEmitter(1);
        emitter.spawnFrequencyMin = emitter.spawnFrequencyMax = row.frequency;
        // Longer than the hour's frame, so no particle dies before it is counted.
        emitter.particleSettings.durationMin = emitter.particleSettings.durationMax = 1e6f;
        ParticleEffect& fx = Start(1);
        for (const float dt : row.frames) fx.Update(dt);
        EXPECT_EQ(fx.Particles().size(), row.particles) << row.what;
        // Nothing owed: the next short frame bursts at most once.
        const std::size_t before = fx.Particles().size();
        fx.Update(0.001f);
        EXPECT_LE(fx.Particles().size(), before + 1) << row.what;
    }
}

TEST_F(ParticleEffectTest, CountsBelowTheMinimumAndPastTheCap) {
    BundleData::Emitter& emitter = AddEmitter(1);
    emitter.spawnCountMin = 5;
    emitter.spawnCountMax = 2;
    Start(1).Update(0.01f);
    EXPECT_EQ(random.intRanges.back(), (std::pair<std::int32_t, std::int32_t>{5, 5}));
    EXPECT_EQ(effect->Particles().size(), 5u);

    Testing::LogCapture log;
    emitter.spawnCountMin = emitter.spawnCountMax = 25000;
    // Bursts of 25000 fall due at least twice in a 0.01 second frame, and the second update asks
    // for more. The warning still comes only once.
    emitter.spawnFrequencyMin = emitter.spawnFrequencyMax = 0.005f;
    Start(1).Update(0.01f);
    effect->Update(0.01f);
    EXPECT_EQ(effect->Particles().size(), ParticleEffect::kMaxParticles);
    EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u);
}

TEST_F(ParticleEffectTest, ShapesPlaceAndAimTheirParticles) {
    struct Row {
        const char* what;
        BundleData::Core core;
        float rotation;
        int count;
        std::vector<float> draws;
        std::vector<Host::Vector3> expected;  // x, y, angle per particle
    };
    const auto core = [](const char* type, BundleData::Params params) {
        BundleData::Core c;
        c.type = type;
        c.params = params;
        return c;
    };
    // Box draws come out halved: 4 and 2 give the offset (2, 1), and radial aims the particle
    // along it. Turning the emitter by a quarter takes (2, 1) to (-1, 2) and adds pi / 2 to the
    // angle.
    BundleData::Params box;
    box.width = 10;
    box.height = 4;
    box.radial = true;
    // With no angle set the draws serve directly as direction and distance: 1 and 5 give (5 cos 1,
    // 5 sin 1). The circle is not radial, so the particle's angle stays 0.
    BundleData::Params circle;
    circle.radius = 10;
    // So small a radius counts as none and the particle stays at the centre; set out at 0.0005 it
    // would miss the 1e-4 tolerance below. Its angle is the rotation 0.5 plus half the drawn 0.5,
    // 0.75.
    BundleData::Params spread;
    spread.angle = 1;
    spread.radius = 0.0005f;
    spread.radial = true;
    // A full ring of 4 steps by 2 pi / 4 and leaves out the end, which falls on the start. Angles
    // run from 2 pi, not 0, and are compared as plain numbers, so a whole turn of difference would
    // fail.
    BundleData::Params fullRing;
    fullRing.angle = 2 * kPi;
    fullRing.radius = 2;
    fullRing.uniform = true;
    fullRing.radial = true;
    // An open arc has a particle on both ends: 3 over pi / 2 step by (pi / 2) / (3 - 1) = pi / 4,
    // from -pi / 4 to pi / 4.
    BundleData::Params quarterRing = fullRing;
    quarterRing.angle = kPi / 2;
    // Used for a burst of 1, where dividing the arc by count - 1 would divide by 0; the one
    // particle stands at the arc's start, -pi / 4.
    BundleData::Params narrowRing = quarterRing;
    const std::vector<Row> rows{
        {"box, radial", core("box", box), 0, 1, {4, 2}, {{2, 1, std::atan2(1.0f, 2.0f)}}},
        {"box turned a quarter",
         core("box", box),
         kPi / 2,
         1,
         {4, 2},
         {{-1, 2, kPi / 2 + std::atan2(1.0f, 2.0f)}}},
        {"circle of angle 0 over the full turn",
         core("circle", circle),
         0,
         1,
         {1, 5},
         {{5 * std::cos(1.0f), 5 * std::sin(1.0f), 0}}},
        {"circle spread, no radius", core("circle", spread), 0.5f, 1, {0.5f}, {{0, 0, 0.75f}}},
        {"full uniform ring of 4",
         core("ring", fullRing),
         0,
         4,
         {},
         {{2, 0, 2 * kPi}, {0, 2, 2.5f * kPi}, {-2, 0, 3 * kPi}, {0, -2, 3.5f * kPi}}},
        {"quarter ring of 3",
         core("ring", quarterRing),
         0,
         3,
         {},
         {{2 * std::cos(kPi / 4), -2 * std::sin(kPi / 4), -kPi / 4},
          {2, 0, 0},
          {2 * std::cos(kPi / 4), 2 * std::sin(kPi / 4), kPi / 4}}},
        {"ring burst of 1",
         core("ring", narrowRing),
         0,
         1,
         {},
         {{2 * std::cos(kPi / 4), -2 * std::sin(kPi / 4), -kPi / 4}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        bundle->emitters.clear();
        BundleData::Emitter& emitter = AddEmitter(1);
        emitter.core = row.core;
        emitter.rotation = row.rotation;
        emitter.spawnCountMin = emitter.spawnCountMax = row.count;
        random.floats.assign(row.draws.begin(), row.draws.end());
        Start(1).Update(0.001f);
        ASSERT_EQ(effect->Particles().size(), row.expected.size());
        for (std::size_t i = 0; i < row.expected.size(); ++i) {
            const Particle& p = effect->Particles()[i];
            EXPECT_NEAR(p.position.x, row.expected[i].x, 1e-4f) << i;
            EXPECT_NEAR(p.position.y, row.expected[i].y, 1e-4f) << i;
            EXPECT_NEAR(p.angle, row.expected[i].z, 1e-4f) << i;
        }
    }
}

TEST_F(ParticleEffectTest, ASequenceFiresOneStepPerUpdate) {
    AddEmitter(7);
    AddEmitter(8);
    BundleData::Sequence& sequence = bundle->sequences.emplace_back();
    sequence.id = 3;
    sequence.delay = 0.5f;
    // Type 2 with the id of an emitter starts it. Type 1, or an id that is no number, starts
    // nothing here but still uses up an update.
    const auto step = [](const char* id, std::int32_t type, float delay) {
        BundleData::EffectSettings s;
        s.componentId = id;
        s.componentType = type;
        s.delay = delay;
        s.rotationMin = s.rotationMax = 0.25f;
        return s;
    };
    sequence.effects = {step("7", 2, 0), step("8", 2, 0.1f), step("x", 2, 0), step("7", 1, 0),
                        step("8", 2, 0)};
    BundleData::Emitter& starter = AddEmitter(1);
    // The first number picks what is started: 1 a sequence, 0 an emitter. The second is its id.
    starter.childs = {SpawnRecord(1, 3)};
    ParticleEffect& fx = Start(1);
    const auto emitterIds = [&] {
        std::vector<std::int32_t> ids;
        for (const auto& spawner : fx.Spawners())
            if (const auto* emitter = dynamic_cast<const ParticleEmitter*>(spawner.get()))
                ids.push_back(emitter->data.id);
        return ids;
    };
    fx.Update(0.4f);
    EXPECT_EQ(emitterIds(), std::vector<std::int32_t>{1});
    // Both of the first steps are due now: one each update.
    fx.Update(0.3f);
    EXPECT_EQ(emitterIds(), (std::vector<std::int32_t>{1, 7}));
    // No time is needed here: at 0.7 seconds the step for 8 was already due, and only the limit of
    // one step per update held it back.
    fx.Update(0);
    EXPECT_EQ(emitterIds(), (std::vector<std::int32_t>{1, 7, 8}));
    // Steps that start nothing only advance; the last starts 8 again.
    for (int i = 0; i < 3; ++i) fx.Update(0);
    EXPECT_EQ(emitterIds(), (std::vector<std::int32_t>{1, 7, 8, 8}));
    // The sequence (first in the list: its start came before its emitter's) is done and dropped.
    EXPECT_EQ(fx.Spawners().size(), 4u);
    EXPECT_FLOAT_EQ(fx.Spawners()[1]->rotation, 0.25f);
}

TEST_F(ParticleEffectTest, ChildrenStartFirstAndFollowTheirEmitter) {
    BundleData::Emitter& parent = AddEmitter(1);
    parent.childs = {SpawnRecord(0, 2, true), SpawnRecord(0, 99)};
    parent.autoRotation = 0.01f;
    AddEmitter(2).rotation = 0.5f;
    ParticleEffect& fx = Start(1);
    ASSERT_EQ(fx.Spawners().size(), 2u);
    auto* child = dynamic_cast<ParticleEmitter*>(fx.Spawners()[0].get());
    auto* emitter = dynamic_cast<ParticleEmitter*>(fx.Spawners()[1].get());
    ASSERT_TRUE(child && emitter);
    EXPECT_EQ(child->data.id, 2);
    EXPECT_FLOAT_EQ(child->baseRotation, 0.5f);
    emitter->position = {30, 40};
    // autoRotation counts in sixtieths of a second: this frame turns the emitter by 0.01, not 0.01
    // / 60. The child sits earlier in the list and still ends up with its parent's new rotation.
    fx.Update(1.0f / 60);
    EXPECT_EQ(child->position, (Host::Vector2{30, 40}));
    EXPECT_FLOAT_EQ(child->rotation, 0.5f + emitter->rotation);
    EXPECT_NEAR(emitter->rotation, 0.01f, 1e-6f);
}

TEST_F(ParticleEffectTest, DeadParticlesAndFinishedSpawnersGoWithTheRestInOrder) {
    BundleData::Emitter& emitter = AddEmitter(1);
    emitter.spawnCountMin = emitter.spawnCountMax = 4;
    emitter.particleSettings.durationMin = 0;
    emitter.particleSettings.durationMax = 10;
    // Lifetimes 5, 0.1, 5, 0.1 and box offsets of 0, 1, 2, 3 (a of each).
    random.floats = {0, 0, 5, 2, 0, 0.1f, 4, 0, 5, 6, 0, 0.1f};
    ParticleEffect& fx = Start(1);
    // The short lives of 0.1 end within this frame. The first and third particles remain in their
    // order, with x 0 and 4 / 2 = 2.
    fx.Update(0.2f);
    ASSERT_EQ(fx.Particles().size(), 2u);
    EXPECT_FLOAT_EQ(fx.Particles()[0].position.x, 0);
    EXPECT_FLOAT_EQ(fx.Particles()[1].position.x, 2);
}

TEST_F(ParticleEffectTest, AHiddenEffectNeitherAgesNorSpawnsAndSpawnLoopsAreCut) {
    BundleData::Emitter& loop = AddEmitter(1);
    // The emitter starts itself, which would never end; the depth limit leaves kMaxSpawnDepth
    // emitters and one warning.
    loop.childs = {SpawnRecord(0, 1)};
    Testing::LogCapture log;
    ParticleEffect& fx = Start(1);
    EXPECT_EQ(fx.Spawners().size(), static_cast<std::size_t>(ParticleEffect::kMaxSpawnDepth));
    EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u);
    fx.visible = false;
    fx.Update(1);
    EXPECT_TRUE(fx.Particles().empty());
    fx.visible = true;
    fx.Update(1);
    EXPECT_EQ(fx.Particles().size(), static_cast<std::size_t>(ParticleEffect::kMaxSpawnDepth));
    // Lateness 1 plus the frame of 1 makes 2. Had the hidden second counted, the burst would be
    // later and the age higher.
    EXPECT_FLOAT_EQ(fx.Particles()[0].age, 2);
}

}  // namespace
}  // namespace Quillane::Player::Particles
