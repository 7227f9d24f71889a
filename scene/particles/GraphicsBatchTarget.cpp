/*
 * Draws quad batches through one shared mesh and a pool of uniform buffers. Begin clears the
 * renderer's batches and rewinds the pool; each Draw then takes the next buffer, fills it and
 * submits it with the mesh, the matrix and an index count. Begin has to come before a frame's
 * first Draw, or the new draws pile up behind the old ones.
 */
#include "scene/particles/GraphicsBatchTarget.h"

#include <array>
#include <cstdint>

#include "host/graphics/Graphics.h"

namespace Quillane::Player::Particles {

namespace {

std::shared_ptr<Host::Mesh> BatchMesh(const std::shared_ptr<Host::GraphicsDevice>& device) {
    constexpr int n = UniformBatch::kSize;
    std::vector<Host::Vector3> positions;
    std::vector<Host::Vector2> uvs;
    std::vector<std::uint32_t> indices;
    positions.reserve(4 * n);
    uvs.reserve(4 * n);
    indices.reserve(6 * n);
    constexpr std::array<Host::Vector2, 4> corners{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    constexpr std::array<Host::Vector2, 4> cornerUvs{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    constexpr std::array<std::uint32_t, 6> quad{0, 1, 2, 2, 3, 0};
    for (int k = 0; k < n; ++k) {
        for (std::size_t j = 0; j < 4; ++j) {
            positions.push_back({corners[j].x, corners[j].y, static_cast<float>(k)});
            uvs.push_back(cornerUvs[j]);
        }
        // Each quad owns four vertices, so its indices are shifted by 4k: quad 2 uses 8, 9, 10,
        // 10, 11, 8.
        for (const std::uint32_t index : quad) indices.push_back(index + 4 * static_cast<std::uint32_t>(k));
    }
    auto mesh = std::make_shared<Host::Mesh>(device);
    mesh->SetVertices(positions);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(indices);
    return mesh;
}

}  // namespace

GraphicsBatchTarget::GraphicsBatchTarget(Host::GameObject& object, std::shared_ptr<Host::Material> material)
    : renderer_(object.AddComponent<Host::BatchRenderer>()),
      mesh_(BatchMesh(Host::Graphics::Require().SharedDevice())) {
    renderer_.Get()->SetMaterial(std::move(material));
    renderer_.Get()->SetBlockName("ParticleBatch");
}

void GraphicsBatchTarget::Begin() {
    if (Host::BatchRenderer* renderer = renderer_.Get()) renderer->ClearBatches();
    used_ = 0;
}

void GraphicsBatchTarget::Draw(int quadCount, const Host::Matrix4x4& matrix, const UniformBatch& batch) {
    Host::BatchRenderer* renderer = renderer_.Get();
    if (!renderer) return;
    // The pool grows only when a frame draws more batches than any earlier one.
    if (used_ == buffers_.size())
        buffers_.push_back(std::make_shared<Host::UniformBuffer>(Host::Graphics::Require().SharedDevice()));
    const std::shared_ptr<Host::UniformBuffer>& buffer = buffers_[used_++];
    buffer->Upload(batch.Bytes());
    // Six indices per quad: a quadCount of 10 draws the first 60. It must not exceed
    // UniformBatch::kSize, the number of quads in the mesh.
    renderer->Submit({mesh_, 6 * quadCount, matrix, buffer});
}

}  // namespace Quillane::Player::Particles
