#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Camera.h"
#include "host/graphics/GlesDevice.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/RenderTexture.h"
#include "host/graphics/Texture2D.h"
#include "scene/particles/ParticleSprite.h"
#include "scene/particles/ShaderUniformRendrer.h"

namespace Quillane::Player::Particles {
namespace {

constexpr int kSize = 16;

// Particles drawn by the particle shader on the headless GL device, into a 16 × 16
// half-float target whose camera maps world x, y in 0..16 onto its pixels.
class ParticlePixelTest : public ::testing::Test {
protected:
    void SetUp() override {
        graphics = &Host::Graphics::Install(context.Get(), Host::GlesDevice::CreateHeadless(), kSize, kSize);
        Host::GameObject& eye = host.CreateObject("camera");
        eye.GetTransform().SetLocalPosition({kSize / 2.0f, kSize / 2.0f, -10});
        camera = &eye.AddComponent<Host::Camera>();
        camera->SetTargetTexture(Host::RenderTexture::Create(kSize, kSize, Host::TextureFormat::RGBAHalf));
        camera->SetOrthographicSize(kSize / 2.0f);
        camera->SetBackgroundColor(Host::Color::Clear());
    }

    // Draws the particles with the atlas and reads the target back.
    std::vector<Host::Color> Draw(std::shared_ptr<Host::Texture2D> atlas,
                                  const std::vector<Particle>& particles) {
        ShaderUniformRendrer& renderer = host.CreateObject("particles").AddComponent<ShaderUniformRendrer>();
        renderer.Init(std::move(atlas));
        EXPECT_TRUE(renderer.GetMaterial()) << "the particle shader did not load";
        renderer.UpdateParticles(particles);
        camera->Render();
        return camera->TargetTexture()->ReadPixels();
    }
    static Host::Color At(const std::vector<Host::Color>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y * kSize + x)];
    }
    static void ExpectColour(Host::Color actual, Host::Color expected, const std::string& where) {
        EXPECT_NEAR(actual.r, expected.r, 0.01f) << where;
        EXPECT_NEAR(actual.g, expected.g, 0.01f) << where;
        EXPECT_NEAR(actual.b, expected.b, 0.01f) << where;
        EXPECT_NEAR(actual.a, expected.a, 0.01f) << where;
    }
    // Texels by (x, y) with y from the bottom, as textures hold them.
    static std::shared_ptr<Host::Texture2D> Texture(int w, int h,
                                                    const std::function<Host::Color(int, int)>& texel) {
        std::vector<std::uint8_t> bytes;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Host::Color c = texel(x, y);
                for (const float channel : {c.r, c.g, c.b, c.a})
                    bytes.push_back(static_cast<std::uint8_t>(channel * 255));
            }
        }
        return Host::Texture2D::Create(w, h, bytes, Host::FilterMode::Point);
    }

    Host::ScopedContext context;
    Host::Host host;
    Host::Graphics* graphics = nullptr;
    Host::Camera* camera = nullptr;
    BundleData::Emitter emitter;
};

TEST_F(ParticlePixelTest, OneParticleLandsOnItsPlaceInItsColour) {
    AtlasData::Frame frame;
    frame.frame = {0, 0, 4, 4};
    frame.spriteSourceSize = {0, 0, 4, 4};
    frame.pivot = {0.5f, 0.5f};
    Particle particle(emitter, std::make_shared<ParticleSprite>(frame, Host::Vector2{0.5f, 0.5f}));
    // Particle space has y down: (5, -9) is drawn around (5, 9), over 3..7 × 7..11.
    particle.position = {5, -9};
    particle.color = {1, 0.5f, 0, 1};
    const auto pixels = Draw(Texture(4, 4, [](int, int) { return Host::Color::White(); }), {particle});
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const bool inside = x >= 3 && x < 7 && y >= 7 && y < 11;
            ExpectColour(At(pixels, x, y), inside ? Host::Color{1, 128 / 255.0f, 0, 1} : Host::Color::Clear(),
                         "pixel " + std::to_string(x) + "," + std::to_string(y));
        }
    }
}

TEST_F(ParticlePixelTest, AFrameStoredTurnedIsDrawnUpright) {
    // The sprite is 2 wide and 4 tall, red above blue. The atlas stores it turned a
    // quarter clockwise in its top two rows (4 wide, 2 tall: blue left, red right);
    // the rows below are green and must not show.
    const auto atlas = Texture(4, 4, [](int x, int y) {
        if (y < 2) return Host::Color{0, 1, 0, 1};
        return x < 2 ? Host::Color{0, 0, 1, 1} : Host::Color{1, 0, 0, 1};
    });
    AtlasData::Frame frame;
    frame.frame = {0, 0, 4, 2};
    frame.rotated = true;
    frame.spriteSourceSize = {0, 0, 2, 4};
    frame.pivot = {0.5f, 0.5f};
    Particle particle(emitter, std::make_shared<ParticleSprite>(frame, Host::Vector2{0.5f, 0.5f}));
    particle.position = {8, -8};
    particle.scale = {2, 2};
    const auto pixels = Draw(atlas, {particle});
    // 4 wide and 8 tall around (8, 8): red over 6..10 × 8..12, blue over 6..10 × 4..8.
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            Host::Color expected = Host::Color::Clear();
            if (x >= 6 && x < 10 && y >= 8 && y < 12) expected = {1, 0, 0, 1};
            if (x >= 6 && x < 10 && y >= 4 && y < 8) expected = {0, 0, 1, 1};
            ExpectColour(At(pixels, x, y), expected, "pixel " + std::to_string(x) + "," + std::to_string(y));
        }
    }
}

}  // namespace
}  // namespace Quillane::Player::Particles
