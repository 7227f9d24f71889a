#pragma once

#include <memory>
#include <vector>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/graphics/BatchRenderer.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/UniformBuffer.h"
#include "scene/particles/IParticleBatchTarget.h"

namespace Quillane::Player::Particles {

// Particle batches drawn by the graphics: one mesh of UniformBatch::kSize quads (quad n
// has n in its vertices' z) for every draw, through a BatchRenderer on the object. Each
// draw of a frame gets a uniform buffer of its own, kept for later frames, so a steady
// effect draws without allocating.
class GraphicsBatchTarget final : public IParticleBatchTarget {
public:
    GraphicsBatchTarget(Host::GameObject& object, std::shared_ptr<Host::Material> material);

    void Begin() override;
    void Draw(int quadCount, const Host::Matrix4x4& matrix, const UniformBatch& batch) override;

private:
    // Gone with the object, when nothing more is drawn.
    Host::Handle<Host::BatchRenderer> renderer_;
    std::shared_ptr<Host::Mesh> mesh_;
    std::vector<std::shared_ptr<Host::UniformBuffer>> buffers_;
    std::size_t used_ = 0;
};

}  // namespace Quillane::Player::Particles
