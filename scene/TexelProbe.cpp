#include "scene/TexelProbe.h"

#include <array>
#include <cstdint>
#include <memory>

#include "host/graphics/Graphics.h"
#include "host/graphics/Mesh.h"

namespace Quillane::Player::Scene2DNodes {
namespace {

// Gives the lent target back however the read ends.
class LentTarget {
public:
    LentTarget(Host::RenderTexturePool& pool, std::shared_ptr<Host::RenderTexture> texture)
        : pool_(pool), texture_(std::move(texture)) {}
    ~LentTarget() { pool_.Release(texture_); }
    LentTarget(const LentTarget&) = delete;
    LentTarget& operator=(const LentTarget&) = delete;
    Host::RenderTexture& Get() const { return *texture_; }

private:
    Host::RenderTexturePool& pool_;
    std::shared_ptr<Host::RenderTexture> texture_;
};

}  // namespace

std::optional<float> TexelProbe::Alpha(const Host::Texture& texture, int x, int y) {
    if (x < 0 || y < 0 || x >= texture.Width() || y >= texture.Height()) return std::nullopt;
    Host::Graphics* graphics = Host::Graphics::Current();
    if (!graphics || !graphics->Device().DrawsPixels()) return std::nullopt;
    std::shared_ptr<Host::Material> copy = graphics->CreateMaterial("Copy");
    if (!copy) return std::nullopt;
    copy->SetInt("_SrcBlend", 1);
    copy->SetInt("_DstBlend", 0);

    const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(texture.Width());
    const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(texture.Height());
    Host::Mesh quad(graphics->SharedDevice());
    const std::array<Host::Vector3, 4> positions{{{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}}};
    const std::array<Host::Vector2, 4> uvs{{{u, v}, {u, v}, {u, v}, {u, v}}};
    const std::array<std::uint32_t, 6> indices{0, 1, 2, 2, 1, 3};
    quad.SetVertices(positions);
    quad.SetUVs(uvs);
    quad.SetTriangles(indices);

    Host::DrawCall call;
    call.buffer = quad.Upload();
    call.indexCount = quad.IndexCount();
    call.matrix = Host::Matrix4x4::Identity();
    copy->Prepare(call, &texture, graphics->WhiteTexture()->Handle(), graphics->BlackTexture()->Handle());
    if (!call.buffer || !call.program) return std::nullopt;

    const LentTarget target(graphics->Temporaries(),
                            graphics->Temporaries().Get(1, 1, Host::TextureFormat::RGBA8));
    Host::GraphicsDevice& device = graphics->Device();
    device.BeginTarget(target.Get().Target(), 1, 1);
    // Blending keeps the alpha already there (alpha accumulates coverage), and a pooled
    // target holds whatever its last user left.
    device.Clear(Host::Color::Clear());
    device.Draw(call);
    std::array<float, 4> texel{};
    device.ReadPixels(target.Get().Target(), 1, 1, texel);
    return texel[3];
}

}  // namespace Quillane::Player::Scene2DNodes
