#pragma once

#include <vector>

#include "host/Vector.h"
#include "scene/skeleton/DisplayData.h"
#include "scene/skeleton/TextureAtlas.h"

namespace Quillane::Player::Skeletal {

// A display tied to an atlas page: page is an index into the instance's page list (-1
// when the region was not found: the display draws nothing). Regions keep their quad in
// bone space (bottom left, bottom right, top right, top left) with page coordinates;
// meshes their page coordinates per vertex.
struct BoundDisplay {
    const DisplayData* data = nullptr;
    int page = -1;
    Host::Vector2 corners[4];
    Host::Vector2 cornerUvs[4];
    std::vector<Host::Vector2> uvs;

    // data must outlive the result; pageBase is added to the atlas's page index.
    static BoundDisplay Bind(const DisplayData& data, const TextureAtlas& atlas, int pageBase);
};

}  // namespace Quillane::Player::Skeletal
