/*
 * Follows single particles through their life: ageing, spawning, gravity, the colour, scale and
 * motion tracks, and children. A test fills in the emitter's settings, calls Make, which runs Init
 * with scripted random draws, then calls Update and looks at the particle. Draws are used up in
 * the order Init asks for them, so a script's numbers mean something only together with that
 * order. Spawns land in a recorder, where the tests read their ids.
 */
#include "scene/particles/Particle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "scene/particles/AtlasData.h"
#include "scene/particles/ParticleSprite.h"
#include "tests/scene/particles/ScriptedParticleRandom.h"
#include "tests/scene/particles/SpawnRecorder.h"

namespace Quillane::Player::Particles {
namespace {

using Testing::ScriptedParticleRandom;
using Testing::SpawnRecorder;

// Gravity and rotation speed are given per sixtieth of a second, so an update by this step counts
// as one frame.
constexpr float kFrame = 0.0166666f;

class ParticleTracks : public ::testing::Test {
protected:
    // A particle of the emitter with the scripted draws, after Init.
    Particle& Make(std::vector<float> draws = {}) {
        // Assigning drops draws left over from an earlier call. Once the script runs out, a draw
        // gives its lower bound.
        random.floats.assign(draws.begin(), draws.end());
        // This destroys the particle of an earlier call, so a reference that call returned must
        // not be used again.
        particle.emplace(emitter, sprite);
        particle->Init(spawns, random);
        return *particle;
    }

    BundleData::Emitter emitter;
    // An alias into emitter, which must be declared first. Assigning to settings rewrites the
    // emitter's own settings.
    BundleData::Settings& settings = emitter.particleSettings;
    std::shared_ptr<const IParticleSprite> sprite =
        std::make_shared<ParticleSprite>(AtlasData::Frame{}, Host::Vector2{});
    ScriptedParticleRandom random;
    SpawnRecorder spawns;
    std::optional<Particle> particle;
};

TEST_F(ParticleTracks, LivesThroughItsDurationAndDiesOnlyPastIt) {
    settings.durationMin = settings.durationMax = 1;
    Particle& p = Make();
    // Quarters add up exactly in binary, so the fourth update reaches an age of precisely 1, equal
    // to the duration and not past it.
    for (const float age : {0.25f, 0.5f, 0.75f, 1.0f}) {
        p.Update(0.25f, spawns);
        EXPECT_FALSE(p.dead) << "age " << age;
        EXPECT_FLOAT_EQ(p.age, age);
    }
    p.Update(0.25f, spawns);
    EXPECT_TRUE(p.dead);
}

TEST_F(ParticleTracks, HalfwayFiresAtAnAgeAboveHalfASecondWhateverTheLifetime) {
    struct Row {
        float lifetime;
        int firesInUpdate;  // 0: never
    };
    settings.useSpawns = true;
    settings.spawn.onHalfway = {Testing::SpawnRecord(0, 7)};
    // With steps of 0.2 the ages are 0.2, 0.4 and 0.6, so the third update is the first above 0.5.
    // A lifetime of 0.4 ends before that age, so nothing fires, although half of that lifetime is
    // reached in the first update.
    for (const Row row : {Row{2, 3}, Row{0.4f, 0}}) {
        settings.durationMin = settings.durationMax = row.lifetime;
        spawns.ids.clear();
        Particle& p = Make();
        int firedIn = 0;
        for (int update = 1; update <= 5 && !p.dead; ++update) {
            p.Update(0.2f, spawns);
            if (!spawns.ids.empty() && firedIn == 0) firedIn = update;
        }
        EXPECT_EQ(firedIn, row.firesInUpdate) << "lifetime " << row.lifetime;
        // Later updates are also above half a second, so this catches a trigger that fires again.
        EXPECT_LE(spawns.ids.size(), 1u);
    }
}

TEST_F(ParticleTracks, GravityFallsOntoTheFloorAndBouncesBackScaled) {
    emitter.useGravity = true;
    emitter.gravity = 0.5f;
    emitter.useFloor = true;
    emitter.floorY = 300;
    settings.durationMin = settings.durationMax = 10;
    settings.useSpawns = true;
    settings.spawn.onBounce = {Testing::SpawnRecord(0, 9)};
    // duration, bounce, friction
    Particle& p = Make({10, 0.5f, 0});
    // After n frames of 1/60 s the particle has fallen 0.25 n (n - 1), y growing.
    for (int frame = 1; frame <= 35; ++frame) p.Update(kFrame, spawns);
    EXPECT_FLOAT_EQ(p.position.y, 297.5f);
    EXPECT_TRUE(spawns.ids.empty());
    // Frame 36 would reach 0.25 × 36 × 35 = 315, past the floor, so the particle is put at 300.
    // Its speed of 36 × 0.5 = 18 is reversed and scaled by the bounce of 0.5, giving -9.
    p.Update(kFrame, spawns);
    EXPECT_FLOAT_EQ(p.position.y, 300);
    EXPECT_FLOAT_EQ(p.motion.y, -9);
    EXPECT_EQ(spawns.ids, std::vector<std::int32_t>{9});
    // The next frame moves by the speed left from the bounce: 300 - 9 = 291.
    p.Update(kFrame, spawns);
    EXPECT_FLOAT_EQ(p.position.y, 291);
}

TEST_F(ParticleTracks, TracksOverTheLifetime) {
    struct Row {
        const char* what;
        std::function<void(BundleData::Settings&)> setUp;
        // Played back in the order Init draws: the duration first, then the start and end values
        // of the track in use.
        std::vector<float> draws;
        // Age reached by updates from 0 and what it shows then.
        std::vector<std::pair<float, std::function<void(const Particle&)>>> checks;
    };
    const auto colour = [](float r, float g, float b, float a) {
        return [=](const Particle& p) {
            EXPECT_NEAR(p.color.r, r, 1e-5f);
            EXPECT_NEAR(p.color.g, g, 1e-5f);
            EXPECT_NEAR(p.color.b, b, 1e-5f);
            EXPECT_NEAR(p.color.a, a, 1e-5f);
        };
    };
    const auto alpha = [](float a) { return [=](const Particle& p) { EXPECT_NEAR(p.color.a, a, 1e-5f); }; };
    const auto scale = [](float x, float y) {
        return [=](const Particle& p) {
            EXPECT_NEAR(p.scale.x, x, 1e-5f);
            EXPECT_NEAR(p.scale.y, y, 1e-5f);
        };
    };
    const auto x = [](float expected) {
        return [=](const Particle& p) { EXPECT_NEAR(p.position.x, expected, 1e-4f); };
    };
    const std::vector<Row> rows{
        {"tint from red to blue",
         [](BundleData::Settings& s) {
             // The duration is 2, so age 1 is halfway and mixes red and blue equally.
             s.useTint = true;
             s.tintStart = 0xFF0000;
             s.tintEnd = 0x0000FF;
             s.tintEase = "linear";
         },
         {2},
         {{0, colour(1, 0, 0, 1)}, {1, colour(0.5f, 0, 0.5f, 1)}}},
        {"fade-in over a quarter, then the alpha track over the rest",
         [](BundleData::Settings& s) {
             // The draws are duration 2, start 0.8 and end 0.2. The fade lasts 0.25 × 2 = 0.5 s,
             // so age 0.25 shows half of 0.8. The other 1.5 s run from 0.8 to 0.2, and age 1.25 is
             // their middle, 0.5.
             s.useAlpha = true;
             s.fadeIn = true;
             s.fadeInDurationFac = 0.25f;
             s.fadeInEase = "linear";
         },
         {2, 0.8f, 0.2f},
         {{0.25f, alpha(0.4f)}, {0.5f, alpha(0.8f)}, {1.25f, alpha(0.5f)}, {2, alpha(0.2f)}}},
        {"scale-in over half, then separate x and y tracks",
         [](BundleData::Settings& s) {
             // After the duration come x start 2, y start 1, x end 4 and y end 3. Age 0.25 is
             // halfway through growing from nothing to (2, 1); age 0.75 is halfway from there to
             // (4, 3).
             s.useScale = true;
             s.scaleIn = true;
             s.scaleInDurationFac = 0.5f;
             s.scaleInEase = "linear";
         },
         {1, 2, 1, 4, 3},
         {{0, scale(0, 0)}, {0.25f, scale(1, 0.5f)}, {0.75f, scale(3, 2)}}},
        {"uniform scale follows x",
         [](BundleData::Settings& s) {
             // One start and one end are drawn, 2 and 4, and y takes the same value as x.
             s.useScale = true;
             s.uniformScale = true;
         },
         {1, 2, 4},
         {{0, scale(2, 2)}, {0.5f, scale(3, 3)}}},
        {"travel without gravity goes 0.64 of the distance",
         [](BundleData::Settings& s) {
             // Of the drawn 100 the particle covers 64 by its end at age 2, so 32 at age 1.
             s.useMotion = true;
             s.distanceEase = "linear";
         },
         {2, 100},
         {{1, x(32)}, {2, x(64)}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Goes through the alias into the emitter, so flags set by one row don't reach the next.
        settings = BundleData::Settings{};
        row.setUp(settings);
        Particle& p = Make(row.draws);
        float age = 0;
        for (const auto& [at, check] : row.checks) {
            // A check at age 0 runs with no update before it, so Init itself must have set the
            // starting values.
            if (at > age) p.Update(at - age, spawns);
            age = at;
            SCOPED_TRACE("age " + std::to_string(at));
            check(p);
        }
    }
}

TEST_F(ParticleTracks, DrawsEveryRandomValueOnceInItsFixedOrder) {
    emitter.useGravity = true;
    settings = BundleData::Settings{};
    // No two settings share a bound, so a draw that is swapped, missing or repeated shows up in
    // the recorded ranges.
    settings.durationMin = 1, settings.durationMax = 2;
    settings.bounceFacMin = 3, settings.bounceFacMax = 4;
    settings.frictionMin = 5, settings.frictionMax = 6;
    settings.useMotion = true;
    settings.moveSpeedMin = 7, settings.moveSpeedMax = 8;
    settings.useAlpha = true;
    settings.alphaStartMin = 9, settings.alphaStartMax = 10;
    settings.alphaEndMin = 11, settings.alphaEndMax = 12;
    settings.useRotation = true;
    settings.randomStartRotation = true;
    settings.rotationSpeedMin = 13, settings.rotationSpeedMax = 14;
    settings.randomRotationDirection = true;
    settings.useScale = true;
    settings.uniformScale = true;
    settings.scaleStartMin = 15, settings.scaleStartMax = 16;
    settings.scaleEndMin = 17, settings.scaleEndMax = 18;
    // The direction draw above 0 turns the rotation the other way.
    Particle& p = Make({1, 3, 5, 7, 9, 11, 0.5f, 13, 0.25f});
    const std::vector<std::pair<float, float>> expected{
        {1, 2},   {3, 4},  {5, 6},   {7, 8},  {9, 10}, {11, 12}, {-3.1415927f, 3.1415927f},
        {13, 14}, {-1, 1}, {15, 16}, {17, 18}};
    // Eleven ranges are asked for but nine values are scripted; the two scale draws fall back to
    // their lower bounds, 15 and 17.
    EXPECT_EQ(random.floatRanges, expected);
    EXPECT_FLOAT_EQ(p.rotationSpeed, -13);
    EXPECT_FLOAT_EQ(p.angle, 0.5f);
    // What is kept is 1 - friction: 1 - 5 = -4.
    EXPECT_FLOAT_EQ(p.keep, -4);
    // Updating must draw nothing more, or the sequence would depend on the number of frames.
    p.Update(0.1f, spawns);
    EXPECT_EQ(random.floatRanges.size(), expected.size());
}

TEST_F(ParticleTracks, ChildrenFollowTheParticleAndEndWithIt) {
    settings.durationMin = settings.durationMax = 1;
    settings.useChilds = true;
    // The first child adopts the particle's rotation and the second doesn't, which the rotation
    // checks below tell apart.
    settings.childs = {Testing::SpawnRecord(0, 3, true), Testing::SpawnRecord(0, 4)};
    settings.useRotation = true;
    Particle& p = Make({1, 0.25f});  // duration, rotation speed per 1/60 s
    ASSERT_EQ(p.children.size(), 2u);
    p.position = {5, 6};
    p.Update(kFrame, spawns);
    for (const auto& child : p.children) EXPECT_EQ(child->position, (Host::Vector2{5, 6}));
    EXPECT_FLOAT_EQ(p.children[0]->rotation, 0.25f);
    EXPECT_FLOAT_EQ(p.children[1]->rotation, 0);
    // The age passes the duration of 1 here. The children are still held by the dead particle, so
    // their finished flags can be read.
    p.Update(1, spawns);
    EXPECT_TRUE(p.dead);
    for (const auto& child : p.children) EXPECT_TRUE(child->finished);
}

}  // namespace
}  // namespace Quillane::Player::Particles
