/*
 * Builds the two run-time assets a character needs. The atlas build parses the text, then walks
 * the pages once, giving each its texture and its own copy of the material; the skeleton build
 * reads the JSON and keeps the atlas beside the result. Unreadable input in either leaves as an
 * exception, so no half-built asset is returned.
 */
#include "scene/spine/SpineAssets.h"

#include <stdexcept>

#include "scene/spine/SpineAtlasReader.h"
#include "scene/spine/SpineSkeletonReader.h"

namespace Quillane::Player::Spine {
namespace {

// Only the last extension goes: "ui/hero.v2.png" gives "hero.v2". A name whose only dot comes
// first, such as ".png", stays whole.
std::string Stem(const std::string& file) {
    const std::size_t slash = file.find_last_of('/');
    std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

}  // namespace

std::shared_ptr<SpineAtlasAsset> SpineAtlasAsset::Build(
    std::string_view text, const std::vector<std::shared_ptr<Host::Texture2D>>& textures,
    const Host::Material& material) {
    auto atlas = SpineAtlasReader::Read(text);
    if (!atlas) throw std::runtime_error("the atlas text cannot be read");
    auto asset = std::make_shared<SpineAtlasAsset>();
    asset->atlas = std::move(*atlas);
    for (Skeletal::AtlasPage& page : asset->atlas.pages) {
        std::shared_ptr<Host::Texture2D> texture;
        // There is no early exit, so of several textures with the same name the last one is used.
        for (const auto& t : textures)
            if (t && t->Name() == Stem(page.name)) texture = t;
        if (texture && page.width < 1) page.width = texture->Width();
        if (texture && page.height < 1) page.height = texture->Height();
        auto copy = std::make_shared<Host::Material>(material);
        copy->SetTexture("_MainTex", texture);
        // Pushed even when no texture matched, so that textures, materials and pages share one
        // index.
        asset->textures.push_back(std::move(texture));
        asset->materials.push_back(std::move(copy));
    }
    return asset;
}

std::shared_ptr<SpineSkeletonDataAsset> SpineSkeletonDataAsset::Build(std::string_view json,
                                                                      std::shared_ptr<SpineAtlasAsset> atlas,
                                                                      std::string_view name) {
    auto asset = std::make_shared<SpineSkeletonDataAsset>();
    asset->data = SpineSkeletonReader::Read(json, name);
    asset->atlas = std::move(atlas);
    return asset;
}

}  // namespace Quillane::Player::Spine
