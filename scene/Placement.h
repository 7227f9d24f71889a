#pragma once

#include <cmath>

namespace Quillane::Player {

// A position and uniform scale in canvas units: where a move left an object, or the
// camera's view offset and zoom.
struct Placement {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;

    // A placement with a value that is not a number would leave an object (and every
    // later move that starts from it) nowhere; moves skip such targets.
    bool IsFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(scale); }
};

}  // namespace Quillane::Player
