#pragma once

#include "host/Component.h"
#include "host/Matrix4x4.h"
#include "host/graphics/GraphicsDevice.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/UniformBuffer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Host {

class Graphics;

// Immediate drawing for one object: its owner submits mesh batches, each with the
// number of indices to draw, its own world matrix and a uniform buffer that the
// material's shader reads as one named block. Every camera that sees the object's layer
// draws them, sorted with the other renderers by view z (ties in submission order).
// Batches last one frame: Graphics drops them once the frame is rendered, so an owner
// that stops submitting stops being drawn. Submitting again before a frame is rendered
// replaces nothing by itself; owners clear first.
class BatchRenderer : public Component {
public:
    struct Batch {
        std::shared_ptr<Mesh> mesh;
        int indexCount = 0;
        Matrix4x4 world;
        std::shared_ptr<UniformBuffer> block;
    };

    BatchRenderer();
    ~BatchRenderer() override;

    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    const std::shared_ptr<Material>& GetMaterial() const { return material_; }
    // The uniform block the buffers fill.
    void SetBlockName(std::string name);

    // Kept storage is reused, so a steady owner submits without allocating.
    void Submit(const Batch& batch) { batches_.push_back(batch); }
    void ClearBatches() { batches_.clear(); }
    const std::vector<Batch>& Batches() const { return batches_; }

    std::uint64_t Sequence() const { return sequence_; }

    // Used by the renderer: the draw of one batch, or false when there is nothing to
    // draw. matrix is batch → clip space.
    bool Prepare(DrawCall& call, std::size_t index, const Matrix4x4& matrix, DeviceTexture white,
                 DeviceTexture black);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Graphics;

    int BlockIndex(DeviceProgram program);

    std::shared_ptr<Material> material_;
    std::string blockName_;
    std::vector<Batch> batches_;
    // The block's index per program variant, looked up once each.
    std::vector<std::pair<DeviceProgram, int>> blockIndices_;
    UniformBlockBinding binding_;
    std::uint64_t sequence_;
    Graphics* graphics_ = nullptr;
};

}  // namespace Quillane::Host
