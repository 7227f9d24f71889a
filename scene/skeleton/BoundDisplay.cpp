#include "scene/skeleton/BoundDisplay.h"

#include "scene/skeleton/Affine.h"

namespace Quillane::Player::Skeletal {
namespace {

using Host::Vector2;

// Page pixel (y down) to texture coordinates (v up, rows bottom first).
Vector2 PageUv(const AtlasPage& page, float px, float py) {
    const float w = page.width > 0 ? static_cast<float>(page.width) : 1.0f;
    const float h = page.height > 0 ? static_cast<float>(page.height) : 1.0f;
    return {px / w, 1.0f - py / h};
}

// The region picture's corners in page coordinates: bottom left, bottom right, top right,
// top left of the picture as it is meant to be seen. A rotated region is stored turned a
// quarter clockwise, so its top edge lies along the stored rectangle's right edge.
void RegionCorners(const AtlasRegion& r, const AtlasPage& page, Vector2 out[4]) {
    const float x0 = r.x, y0 = r.y, x1 = r.x + r.width, y1 = r.y + r.height;
    if (r.rotated) {
        out[0] = PageUv(page, x0, y0);
        out[1] = PageUv(page, x0, y1);
        out[2] = PageUv(page, x1, y1);
        out[3] = PageUv(page, x1, y0);
    } else {
        out[0] = PageUv(page, x0, y1);
        out[1] = PageUv(page, x1, y1);
        out[2] = PageUv(page, x1, y0);
        out[3] = PageUv(page, x0, y0);
    }
}

}  // namespace

BoundDisplay BoundDisplay::Bind(const DisplayData& data, const TextureAtlas& atlas, int pageBase) {
    BoundDisplay bound;
    bound.data = &data;
    const AtlasRegion* region = atlas.Find(data.region.empty() ? data.name : data.region);
    if (!region || region->page < 0 || static_cast<std::size_t>(region->page) >= atlas.pages.size())
        return bound;
    bound.page = pageBase + region->page;
    const AtlasPage& page = atlas.pages[static_cast<std::size_t>(region->page)];
    Vector2 picture[4];
    RegionCorners(*region, page, picture);

    if (data.kind == DisplayData::Kind::Mesh) {
        // Mesh coordinates run over the picture with v down: from the top left corner
        // along the top edge (u) and down the left edge (v).
        const Vector2 topLeft = picture[3];
        const Vector2 alongU = picture[2] - picture[3];
        const Vector2 alongV = picture[0] - picture[3];
        bound.uvs.reserve(data.uvs.size());
        for (const Vector2 uv : data.uvs) bound.uvs.push_back(topLeft + alongU * uv.x + alongV * uv.y);
        return bound;
    }

    // The kept part of the picture inside the original, as shares of the original size.
    const float keptW = region->rotated ? region->height : region->width;
    const float keptH = region->rotated ? region->width : region->height;
    const float origW = region->originalWidth > 0 ? region->originalWidth : keptW;
    const float origH = region->originalHeight > 0 ? region->originalHeight : keptH;
    const float w = data.width > 0 ? data.width : origW;
    const float h = data.height > 0 ? data.height : origH;
    const float left = (region->offsetX / origW - 0.5f) * w;
    const float right = ((region->offsetX + keptW) / origW - 0.5f) * w;
    const float bottom = (region->offsetY / origH - 0.5f) * h;
    const float top = ((region->offsetY + keptH) / origH - 0.5f) * h;
    const Affine place = Affine::Local(data.x, data.y, data.rotation, data.scaleX, data.scaleY);
    const Vector2 quad[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    for (int i = 0; i < 4; ++i) {
        bound.corners[i] = place.Apply(quad[i]);
        bound.cornerUvs[i] = picture[i];
    }
    return bound;
}

}  // namespace Quillane::Player::Skeletal
