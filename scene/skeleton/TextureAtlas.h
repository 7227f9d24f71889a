#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Player::Skeletal {

// Named rectangles of atlas pictures, in picture pixels with y down from the top edge.
// A region may be stored turned a quarter clockwise and may have lost transparent
// borders: (offsetX, offsetY) is where the kept part starts inside the original
// picture, from its left and bottom edges.
struct AtlasRegion {
    std::string name;
    int page = 0;
    // The rectangle as stored in the page (a rotated region is height × width there).
    float x = 0, y = 0, width = 0, height = 0;
    bool rotated = false;
    float offsetX = 0, offsetY = 0;
    float originalWidth = 0, originalHeight = 0;
};

struct AtlasPage {
    // The picture's file name as the atlas gives it.
    std::string name;
    // Pixels; below 1 until the picture says.
    int width = 0, height = 0;
};

struct TextureAtlas {
    std::vector<AtlasPage> pages;
    std::vector<AtlasRegion> regions;

    // The first region of that name, or nullptr.
    const AtlasRegion* Find(std::string_view name) const {
        for (const AtlasRegion& region : regions)
            if (region.name == name) return &region;
        return nullptr;
    }
};

}  // namespace Quillane::Player::Skeletal
