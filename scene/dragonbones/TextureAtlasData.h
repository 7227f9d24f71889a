#pragma once

#include <memory>

#include "host/graphics/Material.h"
#include "scene/skeleton/TextureAtlas.h"

namespace Quillane::Player::DragonBones {

// An atlas registered with the factory: its regions over one page, the page's size
// (writable: documents without one take the picture's), the material it is drawn with,
// and whether the atlas owns that material's texture.
struct TextureAtlasData {
    Skeletal::TextureAtlas atlas;
    std::shared_ptr<Host::Material> texture;
    bool ownsTexture = true;

    int Width() const { return atlas.pages.front().width; }
    int Height() const { return atlas.pages.front().height; }
    void SetWidth(int width) { atlas.pages.front().width = width; }
    void SetHeight(int height) { atlas.pages.front().height = height; }
};

}  // namespace Quillane::Player::DragonBones
