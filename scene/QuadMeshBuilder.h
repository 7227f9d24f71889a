#pragma once

#include <memory>

#include "host/graphics/Mesh.h"

namespace Quillane::Player::Scene2DNodes {

// Flat rectangles as meshes on the current graphics' device: four corners with the whole
// texture across them (v = 0 at the bottom) and two triangles.
class QuadMeshBuilder {
public:
    // w × h with the pivot (px, py, each 0..1 across the rectangle) at the origin.
    static std::shared_ptr<Host::Mesh> BuildQuad(float w, float h, float px, float py);
    // From (0, 0) to (w, h).
    static std::shared_ptr<Host::Mesh> BuildQuad(float w, float h) { return BuildQuad(w, h, 0, 0); }
};

}  // namespace Quillane::Player::Scene2DNodes
