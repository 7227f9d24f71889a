/*
 * The setters copy the caller's data into separate arrays and raise a dirty flag; Upload later
 * checks the indices, packs the arrays into one vertex list and passes it to the device. Until the
 * next change, Upload answers from the stored result of that check. The device buffer is made at
 * the first valid upload, refilled by later ones and destroyed with the mesh.
 */
#include "host/graphics/Mesh.h"

#include "host/Log.h"
#include "host/graphics/Graphics.h"

#include <algorithm>

namespace Quillane::Host {

Mesh::Mesh(std::shared_ptr<GraphicsDevice> device) : device_(std::move(device)) {}

Mesh::~Mesh() {
    if (buffer_) device_->DestroyBuffer(buffer_);
}

std::shared_ptr<Mesh> Mesh::Create() {
    return std::make_shared<Mesh>(Graphics::Require().SharedDevice());
}

void Mesh::SetVertices(std::span<const Vector3> positions) {
    positions_.assign(positions.begin(), positions.end());
    dirty_ = true;
}

void Mesh::SetUVs(std::span<const Vector2> uvs) {
    uvs_.assign(uvs.begin(), uvs.end());
    dirty_ = true;
}

void Mesh::SetColors(std::span<const Color> colors) {
    colors_.assign(colors.begin(), colors.end());
    dirty_ = true;
}

void Mesh::SetTriangles(std::span<const std::uint32_t> indices) {
    indices_.assign(indices.begin(), indices.end());
    dirty_ = true;
}

void Mesh::Clear() {
    positions_.clear();
    uvs_.clear();
    colors_.clear();
    indices_.clear();
    dirty_ = true;
}

void Mesh::Reserve(std::size_t vertices, std::size_t indices) {
    positions_.reserve(vertices);
    uvs_.reserve(vertices);
    colors_.reserve(vertices);
    packed_.reserve(vertices);
    indices_.reserve(indices);
}

Bounds Mesh::LocalBounds() const {
    if (positions_.empty()) return {};
    // Starting from a real vertex keeps the origin out of the box when the mesh lies away from it.
    Bounds bounds{positions_.front(), positions_.front()};
    for (const Vector3& p : positions_) bounds.Encapsulate(p);
    return bounds;
}

DeviceBuffer Mesh::Upload() {
    // After a failed check buffer_ may still hold older triangles; valid_ keeps them from being
    // drawn.
    if (!dirty_) return valid_ ? buffer_ : 0;
    dirty_ = false;
    const bool inRange = std::all_of(indices_.begin(), indices_.end(),
                                     [&](std::uint32_t index) { return index < positions_.size(); });
    // With 4 vertices, indices 0 1 2 2 3 0 pass, while an index of 4 or a list of five fails.
    valid_ = inRange && !indices_.empty() && indices_.size() % 3 == 0;
    if (!valid_) {
        if (!indices_.empty())
            Log::Warning("A mesh was not drawn: its indices do not form triangles over its vertices");
        return 0;
    }
    packed_.resize(positions_.size());
    for (std::size_t i = 0; i < positions_.size(); ++i) {
        const Vector3 p = positions_[i];
        // With 4 positions and 2 uvs, vertices 2 and 3 take the default; uvs beyond the positions
        // are ignored.
        const Vector2 uv = i < uvs_.size() ? uvs_[i] : Vector2{};
        const Color c = i < colors_.size() ? colors_[i] : Color::White();
        packed_[i] = {p.x, p.y, p.z, uv.x, uv.y, c.r, c.g, c.b, c.a};
    }
    if (!buffer_) buffer_ = device_->CreateBuffer();
    device_->UploadBuffer(buffer_, packed_, indices_);
    return buffer_;
}

}  // namespace Quillane::Host
