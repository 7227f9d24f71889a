#pragma once

#include "host/Color.h"
#include "host/Vector.h"
#include "host/graphics/Bounds.h"
#include "host/graphics/GraphicsDevice.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Quillane::Host {

// Triangles over vertices with positions, texture coordinates and colours. Missing uvs
// read as (0, 0) and missing colours as white. The device copy is refreshed at the
// first draw after a change.
class Mesh {
public:
    explicit Mesh(std::shared_ptr<GraphicsDevice> device);
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    // On the current graphics' device.
    static std::shared_ptr<Mesh> Create();

    void SetVertices(std::span<const Vector3> positions);
    void SetUVs(std::span<const Vector2> uvs);
    void SetColors(std::span<const Color> colors);
    // Three indices per triangle.
    void SetTriangles(std::span<const std::uint32_t> indices);
    void Clear();
    // Room for this many vertices and indices, so later changes up to that size need no
    // new storage (a mesh rewritten every frame).
    void Reserve(std::size_t vertices, std::size_t indices);

    const std::vector<Vector3>& Vertices() const { return positions_; }
    const std::vector<std::uint32_t>& Triangles() const { return indices_; }
    // The box around the vertices (a zero box at the origin when there are none).
    Bounds LocalBounds() const;

    // The device buffer, uploaded when changed; 0 when there is nothing to draw, also
    // when an index points past the vertices or the index count is not a multiple of
    // three (logged once per change).
    DeviceBuffer Upload();
    int IndexCount() const { return static_cast<int>(indices_.size()); }

private:
    std::shared_ptr<GraphicsDevice> device_;
    std::vector<Vector3> positions_;
    std::vector<Vector2> uvs_;
    std::vector<Color> colors_;
    std::vector<std::uint32_t> indices_;
    std::vector<Vertex> packed_;
    DeviceBuffer buffer_ = 0;
    bool dirty_ = true;
    bool valid_ = false;
};

}  // namespace Quillane::Host
