#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/graphics/Material.h"
#include "host/graphics/Texture2D.h"
#include "scene/skeleton/SkeletonData.h"
#include "scene/skeleton/TextureAtlas.h"

namespace Quillane::Player::Spine {

// An atlas built at run time: its regions, each page's texture (matched by the page file
// name without extension) and one copy of the given material per page drawing it.
struct SpineAtlasAsset {
    Skeletal::TextureAtlas atlas;
    std::vector<std::shared_ptr<Host::Texture2D>> textures;
    std::vector<std::shared_ptr<Host::Material>> materials;

    // Raises std::runtime_error for atlas text that cannot be read.
    static std::shared_ptr<SpineAtlasAsset> Build(
        std::string_view text, const std::vector<std::shared_ptr<Host::Texture2D>>& textures,
        const Host::Material& material);
};

// Skeleton data over one atlas, shared by every character built from it.
struct SpineSkeletonDataAsset {
    std::shared_ptr<const Skeletal::SkeletonData> data;
    std::shared_ptr<SpineAtlasAsset> atlas;

    // Raises std::runtime_error for a skeleton that cannot be read.
    static std::shared_ptr<SpineSkeletonDataAsset> Build(std::string_view json,
                                                         std::shared_ptr<SpineAtlasAsset> atlas,
                                                         std::string_view name);
    // The asset's atlases (one here).
    std::vector<std::shared_ptr<SpineAtlasAsset>> Atlases() const { return {atlas}; }
};

}  // namespace Quillane::Player::Spine
