#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/Vector.h"

namespace Quillane::Player::Skeletal {

// One bone's share of a weighted mesh vertex: the vertex in that bone's space.
struct BoneWeight {
    int bone = 0;
    float x = 0, y = 0;
    float weight = 0;
};

// What a slot can show, as read from a file: a picture region placed in the slot's bone
// space, or a mesh over a region. Region names are bound to an atlas when an instance is
// built, so one data set serves any atlas.
struct DisplayData {
    enum class Kind : std::uint8_t { Region, Mesh };

    Kind kind = Kind::Region;
    std::string name;
    // The atlas region drawn (the name when the file gives no path).
    std::string region;

    // Region: centre, rotation (degrees), scale and size in bone space. A size of 0
    // takes the region's original size.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    float width = 0, height = 0;

    // Mesh: texture coordinates over the region's original picture (0..1, v down), the
    // triangles, and either plain bone-space positions or per-vertex bone weights
    // (weightCounts[i] entries of weights for vertex i, in order).
    std::vector<Host::Vector2> uvs;
    std::vector<std::uint32_t> triangles;
    std::vector<Host::Vector2> vertices;
    std::vector<int> weightCounts;
    std::vector<BoneWeight> weights;

    bool Weighted() const { return !weightCounts.empty(); }
    std::size_t VertexCount() const { return Weighted() ? weightCounts.size() : vertices.size(); }
};

}  // namespace Quillane::Player::Skeletal
