/*
 * Checks the numbers the particle renderer hands to its batch target, without drawing a pixel. A
 * null device stands behind the graphics, and a recording target given to Init keeps the first
 * slot of every draw, so a test updates the renderer and then reads the record. The last two tests
 * need neither and ask the sprites directly for their quad offset and their frame at an age.
 */
#include "scene/particles/ShaderUniformRendrer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "scene/particles/AnimatedParticleSprite.h"
#include "scene/particles/ParticleSprite.h"

namespace Quillane::Player::Particles {
namespace {

// Keeps every draw: its quad count, its depth and its first slot.
class RecordingBatchTarget final : public IParticleBatchTarget {
public:
    struct Draw {
        int quads;
        float z;
        Host::Vector4 a, b, c;
    };
    // The tests update one renderer several times and count from draw 0, so a new pass must not
    // add to the previous one.
    void Begin() override { draws.clear(); }
    void Draw(int quadCount, const Host::Matrix4x4& matrix, const UniformBatch& batch) override {
        // Row 2, column 3 of the matrix is its z translation, which is the depth the batch is
        // drawn at.
        draws.push_back({quadCount, matrix.At(2, 3), batch.A(0), batch.B(0), batch.C(0)});
    }
    // The word struct is needed here: the method Draw hides the type of the same name inside this
    // class.
    std::vector<struct Draw> draws;
};

// w and h are the upright size. A turned frame is stored with them swapped, so 8 × 6 at (4, 2)
// gives the atlas rectangle {4, 2, 6, 8} while spriteSourceSize stays 8 × 6.
AtlasData::Frame MakeFrame(float x, float y, float w, float h, bool rotated, float pivot = 0.5f) {
    AtlasData::Frame frame;
    frame.frame = {x, y, rotated ? h : w, rotated ? w : h};
    frame.rotated = rotated;
    frame.spriteSourceSize = {0, 0, w, h};
    frame.pivot = {pivot, pivot};
    return frame;
}

class ParticleRendererTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the component already exists when the
    // graphics are installed; Init comes last.
    ParticleRendererTest() {
        Host::Graphics::Install(context.Get(), std::make_shared<Host::NullDevice>(), 16, 16);
        object.GetTransform().SetLocalPosition({0, 0, 5});
        auto target = std::make_unique<RecordingBatchTarget>();
        // The raw pointer has to be taken before the move, which leaves target empty.
        recorder = target.get();
        renderer.Init(nullptr, std::move(target));
    }
    std::vector<Particle> Particles(std::size_t count, std::shared_ptr<const IParticleSprite> sprite) {
        return std::vector<Particle>(count, Particle(emitter, std::move(sprite)));
    }

    // Declaration order matters: object is made from host, and renderer is added to object.
    Host::ScopedContext context;
    Host::Host host;
    Host::GameObject& object = host.CreateObject("particles");
    ShaderUniformRendrer& renderer = object.AddComponent<ShaderUniformRendrer>();
    RecordingBatchTarget* recorder = nullptr;
    BundleData::Emitter emitter;
    std::shared_ptr<const IParticleSprite> dot =
        std::make_shared<ParticleSprite>(MakeFrame(0, 0, 8, 6, false), Host::Vector2{0.5f, 0.5f});
};

TEST_F(ParticleRendererTest, FullBatchesOf170StepNearerAndTheRestGoesInATail) {
    struct Row {
        std::size_t particles;
        std::vector<int> quads;
    };
    // The rows sit on both sides of the limit of 170. For 341 the draws hold 170, 170 and 1 quads
    // at depths 5, 4.999 and 4.998; no particles means no draw at all.
    for (const Row& row :
         {Row{0, {}}, Row{1, {1}}, Row{170, {170}}, Row{171, {170, 1}}, Row{341, {170, 170, 1}}}) {
        renderer.UpdateParticles(Particles(row.particles, dot));
        ASSERT_EQ(recorder->draws.size(), row.quads.size()) << row.particles;
        for (std::size_t i = 0; i < row.quads.size(); ++i) {
            EXPECT_EQ(recorder->draws[i].quads, row.quads[i]) << row.particles << " draw " << i;
            EXPECT_NEAR(recorder->draws[i].z, 5 - 0.001f * static_cast<float>(i), 1e-6f) << row.particles;
        }
    }
}

TEST_F(ParticleRendererTest, SlotsCarryHalfSizeCentreFrameTurnBlendAndPackedColour) {
    auto particles = Particles(1, dot);
    Particle& p = particles[0];
    p.position = {10, 20};
    p.scale = {2, 3};
    p.color = {1, 0.5f, 0, 0.25f};
    renderer.UpdateParticles(particles);
    // This refers into the recorder's list, which the next update clears, so its checks must come
    // before that update. The half sizes are 8 / 2 × 2 = 8 and 6 / 2 × 3 = 9.
    const auto& plain = recorder->draws.at(0);
    // Particle space has y down: drawn at y -20.
    EXPECT_EQ(plain.a, (Host::Vector4{8, 9, 10, -20}));
    EXPECT_EQ(plain.b, (Host::Vector4{8, 6, 0, 0}));
    // Red 1 becomes 255 and green 0.5 becomes 128, packed as 255 + 256 × 128 = 33023; alpha
    // travels unpacked in w.
    EXPECT_EQ(plain.c, (Host::Vector4{0, 1, 255 + 256 * 128, 0.25f}));

    // A quarter-turned frame: half sizes swapped, a quarter turn more; the other blending.
    emitter.particleSettings.blendMode = 2;
    auto turned = Particles(
        1, std::make_shared<ParticleSprite>(MakeFrame(4, 2, 8, 6, true), Host::Vector2{0.5f, 0.5f}));
    turned[0].angle = -0.5f;
    renderer.UpdateParticles(turned);
    const auto& rotated = recorder->draws.at(0);
    EXPECT_EQ(rotated.a, (Host::Vector4{3, 4, 0, 0}));
    EXPECT_EQ(rotated.b, (Host::Vector4{6, 8, 4, 2}));
    // The angle changes sign with the flipped y axis, so -0.5 counts as 0.5, and the turned frame
    // adds π / 2.
    EXPECT_FLOAT_EQ(rotated.c.x, 0.5f + 1.5707964f);
    EXPECT_EQ(rotated.c.y, 0);
}

TEST_F(ParticleRendererTest, SaturationTurnsItsKeywordOnForGood) {
    const auto& material = renderer.GetMaterial();
    ASSERT_TRUE(material);
    // 1.0005 is close enough to 1 to count as unchanged saturation, so the keyword stays off.
    renderer.SetColor({1, 0, 0, 1}, 1.0005f);
    EXPECT_FALSE(material->IsKeywordEnabled("SATURATION"));
    renderer.SetColor({1, 0, 0, 1}, 0.5f);
    EXPECT_TRUE(material->IsKeywordEnabled("SATURATION"));
    renderer.SetColor({1, 1, 1, 1}, 1);
    EXPECT_TRUE(material->IsKeywordEnabled("SATURATION"));
    EXPECT_EQ(material->GetColor(), (Host::Color{1, 1, 1, 1}));
}

TEST(ParticleSprites, TheQuadCentreFollowsPivotAndAnchor) {
    struct Row {
        float pivot, anchor;
        Host::Vector4 sizeOffset;
    };
    // The rows fit size × (1 - pivot - anchor): with pivot 0.5 and anchor 0 the 8 × 6 frame moves
    // by (4, 3), and with both 0 by (8, 6).
    for (const Row& row : {Row{0.5f, 0.5f, {4, 3, 0, 0}}, Row{0.5f, 0, {4, 3, 4, 3}}, Row{0, 0, {4, 3, 8, 6}},
                           Row{1, 0, {4, 3, 0, 0}}, Row{0.25f, 0.25f, {4, 3, 4, 3}}}) {
        const ParticleSprite sprite(MakeFrame(0, 0, 8, 6, false, row.pivot), {row.anchor, row.anchor});
        EXPECT_EQ(sprite.GetSizeOffset(), row.sizeOffset) << row.pivot << " " << row.anchor;
    }
}

TEST(ParticleSprites, AnimatedFramesByAgeStopAtTheLastOrLoop) {
    std::vector<AtlasData::Frame> frames;
    for (int i = 0; i < 8; ++i) frames.push_back(MakeFrame(static_cast<float>(10 * i), 0, 8, 8, false));
    std::vector<const AtlasData::Frame*> pointers;
    // Pointers are taken once the vector is full, because growing it would move the frames.
    for (const auto& frame : frames) pointers.push_back(&frame);
    struct Row {
        float speed;
        bool loop;
        float age;
        int frame;
    };
    // The frame is age / speed rounded down: 0.19 / 0.05 gives 3. At 0.5 that is step 10, which
    // wraps to 2 among 8 frames. A huge looping age and a speed of zero or less are expected to
    // give frame 0.
    for (const Row& row : {Row{0.05f, false, 0.04f, 0}, Row{0.05f, false, 0.19f, 3},
                           Row{0.05f, false, 0.36f, 7}, Row{0.05f, false, 50, 7}, Row{0.05f, true, 0.5f, 2},
                           Row{0.05f, true, 1e30f, 0}, Row{0, false, 3, 0}, Row{-1, true, 3, 0}}) {
        const AnimatedParticleSprite sprite(pointers, {0.5f, 0.5f}, row.speed, row.loop);
        EXPECT_EQ(sprite.GetFrameIndex(row.age), row.frame) << row.speed << " " << row.loop << " " << row.age;
        // Starts as true so that the check below fails unless the call writes false. The
        // rectangle's z is the frame's left edge, 10 × its index.
        bool rotated = true;
        EXPECT_EQ(sprite.GetFrameRect(row.age, rotated).z, static_cast<float>(10 * row.frame));
        EXPECT_FALSE(rotated);
    }
}

}  // namespace
}  // namespace Quillane::Player::Particles
