/*
 * Stores a box as two corners, derives its centre and size from them on demand, and grows it in
 * place.
 */
#pragma once

#include "host/Vector.h"

#include <algorithm>

namespace Quillane::Host {

// An axis-aligned box by its corners.
struct Bounds {
    Vector3 min;
    Vector3 max;

    Vector3 Center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2, (min.z + max.z) / 2}; }
    Vector3 Size() const { return max - min; }
    // Edges included.
    bool Contains(Vector3 p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y && p.z >= min.z && p.z <= max.z;
    }
    // The corners move outward only, so a box meant to fit a set of points must start at one of
    // them.
    void Encapsulate(Vector3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
};

}  // namespace Quillane::Host
