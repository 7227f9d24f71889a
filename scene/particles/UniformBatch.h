#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "host/Vector.h"

namespace Quillane::Player::Particles {

// The per-quad arrays of one batch, laid out as the particle shader's uniform block
// reads them (std140: "_BufferA", then "_BufferB", then "_BufferC", one vec4 per quad).
class UniformBatch {
public:
    static constexpr int kSize = 170;

    // Half size x, half size y, centre x, centre y.
    Host::Vector4& A(int quad) { return data_[Index(0, quad)]; }
    // Frame w, h, x, y in atlas pixels.
    Host::Vector4& B(int quad) { return data_[Index(1, quad)]; }
    // Rotation, blend factor, packed colour r + 256 g + 65536 b, alpha.
    Host::Vector4& C(int quad) { return data_[Index(2, quad)]; }
    const Host::Vector4& A(int quad) const { return data_[Index(0, quad)]; }
    const Host::Vector4& B(int quad) const { return data_[Index(1, quad)]; }
    const Host::Vector4& C(int quad) const { return data_[Index(2, quad)]; }

    std::span<const std::byte> Bytes() const { return std::as_bytes(std::span(data_)); }

private:
    static std::size_t Index(int array, int quad) { return static_cast<std::size_t>(array * kSize + quad); }

    std::array<Host::Vector4, 3 * kSize> data_{};
};

}  // namespace Quillane::Player::Particles
