#pragma once

namespace Quillane::Player {

// A position and uniform scale in canvas units: where a move left an object, or the
// camera's view offset and zoom.
struct Placement {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
};

}  // namespace Quillane::Player
