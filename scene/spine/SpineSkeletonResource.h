#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/graphics/Shader.h"
#include "resources/TypedResource.h"
#include "scene/spine/SpineAssets.h"

namespace Quillane::Player::Scene2DNodes {

// Loads a Spine character from [skeleton path, atlas path]: both texts, then the page
// pictures the atlas lists (from the atlas's folder), then builds the atlas and skeleton
// data assets. Released, it drops the atlas materials and the page textures.
class SpineSkeletonResource final : public TypedResource<std::shared_ptr<Spine::SpineSkeletonDataAsset>> {
public:
    using Asset = std::shared_ptr<Spine::SpineSkeletonDataAsset>;
    using Loaded = std::function<void(Asset)>;

    void Load(const std::vector<std::string>& names, Completion onComplete) override;
    void Release() override;

    static void Load(const std::vector<std::string>& names, Loaded onLoaded);
    // The page picture paths of an atlas text: the line after each blank line, and the
    // first non-blank line, joined to the atlas's folder ("\r" ignored, empty names
    // skipped).
    static std::vector<std::string> PagePaths(std::string_view atlasText, const std::string& atlasPath);

    // The shader of the atlas materials built from now on (process-wide); none takes our
    // "Skeleton" shader.
    static void SetAtlasShader(std::shared_ptr<Host::Shader> shader);

private:
    // Completions that arrive after the handle is gone find this expired.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Quillane::Player::Scene2DNodes
