#pragma once

#include "host/graphics/GraphicsDevice.h"

#include <cstddef>
#include <memory>
#include <span>

namespace Quillane::Host {

// A device buffer whose bytes a draw reads as a uniform block (std140 layout).
class UniformBuffer {
public:
    explicit UniformBuffer(std::shared_ptr<GraphicsDevice> device);
    ~UniformBuffer();
    UniformBuffer(const UniformBuffer&) = delete;
    UniformBuffer& operator=(const UniformBuffer&) = delete;

    // Replaces the whole contents.
    void Upload(std::span<const std::byte> bytes);
    DeviceBuffer Handle() const { return buffer_; }

private:
    std::shared_ptr<GraphicsDevice> device_;
    DeviceBuffer buffer_;
};

}  // namespace Quillane::Host
