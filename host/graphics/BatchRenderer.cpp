/*
 * Joins the current graphics while enabled and turns one submitted batch at a time into a draw
 * call. Prepare uploads the mesh, lets the material fill in the call, then attaches the batch's
 * uniform block, whose index is cached per program.
 */
#include "host/graphics/BatchRenderer.h"

#include "host/graphics/CreationSequence.h"
#include "host/graphics/Graphics.h"

#include <algorithm>

namespace Quillane::Host {

BatchRenderer::BatchRenderer() : sequence_(NextCreationSequence()) {}

BatchRenderer::~BatchRenderer() {
    if (graphics_) graphics_->RemoveBatchRenderer(*this);
}

void BatchRenderer::OnEnable() {
    graphics_ = Graphics::Current();
    if (graphics_) graphics_->AddBatchRenderer(*this);
}

void BatchRenderer::OnDisable() {
    if (graphics_) graphics_->RemoveBatchRenderer(*this);
    // Forgetting the graphics here keeps the destructor from unregistering a second time.
    graphics_ = nullptr;
}

void BatchRenderer::SetBlockName(std::string name) {
    blockName_ = std::move(name);
    // The cached indices were looked up under the old name.
    blockIndices_.clear();
}

int BatchRenderer::BlockIndex(DeviceProgram program) {
    for (const auto& [known, index] : blockIndices_) {
        if (known == program) return index;
    }
    // A result of -1 is cached too, so a program without the block is not asked again.
    const int index = graphics_->Device().UniformBlockIndex(program, blockName_.c_str());
    blockIndices_.emplace_back(program, index);
    return index;
}

bool BatchRenderer::Prepare(DrawCall& call, std::size_t index, const Matrix4x4& matrix, DeviceTexture white,
                            DeviceTexture black) {
    if (!material_ || !graphics_ || index >= batches_.size()) return false;
    const Batch& batch = batches_[index];
    if (!batch.mesh || batch.indexCount <= 0) return false;
    call.buffer = batch.mesh->Upload();
    if (!call.buffer) return false;
    call.indexCount = std::min(batch.indexCount, batch.mesh->IndexCount());
    call.matrix = matrix;
    material_->Prepare(call, nullptr, white, black);
    if (call.program == 0) return false;
    // The block lookup needs the program that the material has just chosen. The call points at
    // binding_, so it must be drawn before the next Prepare on this renderer overwrites it.
    binding_ = {batch.block ? BlockIndex(call.program) : -1, batch.block ? batch.block->Handle() : 0};
    call.blocks = {&binding_, 1};
    return true;
}

}  // namespace Quillane::Host
