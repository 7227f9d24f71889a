/*
 * Ties a device uniform buffer to this object's lifetime; the shared device pointer keeps the
 * device alive until the buffer is destroyed.
 */
#include "host/graphics/UniformBuffer.h"

namespace Quillane::Host {

UniformBuffer::UniformBuffer(std::shared_ptr<GraphicsDevice> device)
    : device_(std::move(device)), buffer_(device_->CreateUniformBuffer()) {}

UniformBuffer::~UniformBuffer() {
    device_->DestroyUniformBuffer(buffer_);
}

void UniformBuffer::Upload(std::span<const std::byte> bytes) {
    device_->UploadUniformBuffer(buffer_, bytes);
}

}  // namespace Quillane::Host
