/*
 * Builds a rectangle mesh by placing its corners around a pivot: w = 4 with px = 0.5 puts x from
 * -2 to 2.
 */
#include "scene/QuadMeshBuilder.h"

#include <array>
#include <cstdint>

namespace Quillane::Player::Scene2DNodes {

std::shared_ptr<Host::Mesh> QuadMeshBuilder::BuildQuad(float w, float h, float px, float py) {
    const std::array<Host::Vector3, 4> vertices = {{
        {-px * w, -py * h, 0},
        {(1 - px) * w, -py * h, 0},
        {-px * w, (1 - py) * h, 0},
        {(1 - px) * w, (1 - py) * h, 0},
    }};
    const std::array<Host::Vector2, 4> uvs = {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}};
    // Corners run bottom left, bottom right, top left, top right; both triangles wind clockwise
    // with y up.
    const std::array<std::uint32_t, 6> triangles = {0, 2, 1, 2, 3, 1};
    std::shared_ptr<Host::Mesh> mesh = Host::Mesh::Create();
    mesh->SetVertices(vertices);
    mesh->SetUVs(uvs);
    mesh->SetTriangles(triangles);
    return mesh;
}

}  // namespace Quillane::Player::Scene2DNodes
