/*
 * Feeds short JSON texts to the bundle and atlas readers and checks what they keep, what they fill
 * in and what they refuse, then checks how a picture's path follows from the atlas path. A wrong
 * type under a key costs a default and a warning, while text that is not one whole JSON object
 * gives no result.
 */
#include "scene/particles/ParticleFiles.h"

#include <gtest/gtest.h>

#include <string>

#include "host/Log.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player::Particles {
namespace {

using Testing::LogCapture;

// The third emitter has six values that do not fit: a text id, a numeric name, a text duration,
// the fraction 2.5 as a count, 1 as a flag and -1 as a tint. unknownKey is passed over without a
// warning.
constexpr const char* kBundle = R"({
  "name": "sparkle", "maxParticles": 50, "unknownKey": [1, 2],
  "emitters": [
    {"id": 4, "name": "burst", "core": {"type": "ring", "params": {"radius": 12.5, "uniform": true}},
     "spawnCountMin": 3, "spawnCountMax": 6.0, "duration": 0.5, "rotation": 1,
     "particleSettings": {"componentType": 1, "componentID": "star", "useTint": true,
                          "tintStart": 16711680, "tintEnd": 255,
                          "componentParams": {"animationSpeedMin": 0.05, "loop": true},
                          "spawn": {"onBounce": [{"type": 1, "id": 2, "adoptRotation": true}]},
                          "childs": [{"type": 0, "id": 4}]}},
    {"id": 4, "name": "second of the same id"},
    {"id": "five", "name": 7, "duration": "long", "spawnCountMin": 2.5, "useGravity": 1,
     "particleSettings": {"tintStart": -1}}
  ],
  "sequences": [{"id": 2, "delay": 0.25, "effects": [{"componentId": "4", "componentType": 2, "delay": 1}]}]
})";

TEST(ParticleFiles, ABundleReadsByKeyWithDefaultsForMissingAndMistypedKeys) {
    LogCapture log;
    const auto bundle = ParticleFiles::ReadBundle(kBundle);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->name, "sparkle");
    EXPECT_EQ(bundle->maxParticles, 50);
    ASSERT_EQ(bundle->emitters.size(), 3u);

    const BundleData::Emitter& burst = bundle->emitters[0];
    EXPECT_EQ(burst.core.type, "ring");
    EXPECT_FLOAT_EQ(burst.core.params.radius, 12.5f);
    EXPECT_TRUE(burst.core.params.uniform);
    EXPECT_EQ(burst.spawnCountMin, 3);
    EXPECT_EQ(burst.spawnCountMax, 6);  // a number without a fraction is an integer
    EXPECT_FLOAT_EQ(burst.rotation, 1);
    const BundleData::Settings& settings = burst.particleSettings;
    EXPECT_EQ(settings.componentType, 1);
    // Tints are written as decimal numbers in the file: 16711680 is 0xFF0000.
    EXPECT_EQ(settings.tintStart, 0xFF0000u);
    EXPECT_EQ(settings.tintEnd, 0xFFu);
    EXPECT_FLOAT_EQ(settings.componentParams.animationSpeedMin, 0.05f);
    EXPECT_TRUE(settings.componentParams.loop);
    ASSERT_EQ(settings.spawn.onBounce.size(), 1u);
    EXPECT_EQ(settings.spawn.onBounce[0].type, 1);
    EXPECT_EQ(settings.spawn.onBounce[0].id, 2);
    EXPECT_TRUE(settings.spawn.onBounce[0].adoptRotation);
    EXPECT_FLOAT_EQ(settings.spawn.onBounce[0].scale, 0);  // missing
    ASSERT_EQ(settings.childs.size(), 1u);
    EXPECT_TRUE(settings.spawn.onStart.empty());

    // The first entry of an id wins.
    EXPECT_EQ(bundle->FindEmitter(4), &bundle->emitters[0]);
    // A step names what it starts by text, here "4", although emitter ids are integers.
    EXPECT_EQ(bundle->FindSequence(2)->effects[0].componentId, "4");
    EXPECT_FLOAT_EQ(bundle->FindSequence(2)->delay, 0.25f);

    // Every mistyped key: the default, and one line each.
    const BundleData::Emitter& broken = bundle->emitters[2];
    EXPECT_EQ(broken.id, 0);
    EXPECT_EQ(broken.name, "");
    EXPECT_FLOAT_EQ(broken.duration, 0);
    EXPECT_EQ(broken.spawnCountMin, 0);
    EXPECT_FALSE(broken.useGravity);
    EXPECT_EQ(broken.particleSettings.tintStart, 0u);
    const auto warnings = log.Texts(Host::LogLevel::Warning);
    // Six mistyped keys, six lines; a key that is merely missing adds none, or the nearly empty
    // second emitter would raise the count.
    ASSERT_EQ(warnings.size(), 6u);
    EXPECT_NE(warnings[0].find("\"id\""), std::string::npos) << warnings[0];
}

TEST(ParticleFiles, AnAtlasKeepsItsFramesByNameAndTextThatIsNoObjectReadsAsNone) {
    // The rotated frame is stored turned: 4 by 2 in the atlas, 2 by 4 in spriteSourceSize.
    const auto atlas = ParticleFiles::ReadAtlas(R"({"frames": {
        "mc_star_2": {"frame": {"x": 4, "y": 0, "w": 4, "h": 2}, "rotated": true,
                      "spriteSourceSize": {"x": 0, "y": 0, "w": 2, "h": 4}, "pivot": {"x": 0.5, "y": 0.5}},
        "mc_star_10": {"frame": {"x": 0, "y": 0, "w": 4, "h": 4}}},
      "meta": {"image": "fx.png", "size": {"w": 8, "h": 4}}})");
    ASSERT_TRUE(atlas);
    ASSERT_TRUE(atlas->meta);
    EXPECT_EQ(atlas->meta->image, "fx.png");
    ASSERT_EQ(atlas->frames.size(), 2u);
    // Ordinal order: "mc_star_10" before "mc_star_2".
    EXPECT_EQ(atlas->frames.begin()->first, "mc_star_10");
    const AtlasData::Frame& star = atlas->frames.at("mc_star_2");
    EXPECT_TRUE(star.rotated);
    EXPECT_FLOAT_EQ(star.frame.x, 4);
    EXPECT_FLOAT_EQ(star.spriteSourceSize.h, 4);
    // A frame without a pivot has (0, 0).
    EXPECT_FLOAT_EQ(atlas->frames.at("mc_star_10").pivot.x, 0);

    // Reading accepts an atlas without meta and leaves it unset; loading a bundle is what turns
    // such an atlas down.
    const auto noMeta = ParticleFiles::ReadAtlas(R"({"frames": {}})");
    ASSERT_TRUE(noMeta);
    EXPECT_FALSE(noMeta->meta);
    LogCapture log;
    // The last text holds a complete object and is refused for what follows it. An array or a bare
    // string is valid JSON and still no atlas.
    for (const char* text : {"", "{", "[1, 2]", "\"frames\"", "{\"frames\": {}} trailing"})
        EXPECT_FALSE(ParticleFiles::ReadAtlas(text)) << text;
    EXPECT_FALSE(ParticleFiles::ReadBundle("not json"));
}

TEST(ParticleFiles, ThePictureLiesBesideTheAtlasUnlessItsNameHasAFolder) {
    struct Row {
        const char* atlas;
        const char* image;
        const char* picture;
    };
    // An image name with a slash is taken as it stands, not joined to the atlas folder, and ../ is
    // not resolved. With no folder in the atlas path, nothing is put before the name, not even a
    // slash.
    for (const Row& row :
         {Row{"effects/rain/atlas.json", "fx.png", "effects/rain/fx.png"},
          Row{"effects/rain/atlas.json", "shared/fx.png", "shared/fx.png"},
          Row{"atlas.json", "fx.png", "fx.png"}, Row{"a/b/c.json", "../x.png", "../x.png"}}) {
        EXPECT_EQ(ParticleFiles::PicturePath(row.atlas, row.image), row.picture)
            << row.atlas << " " << row.image;
    }
}

}  // namespace
}  // namespace Quillane::Player::Particles
