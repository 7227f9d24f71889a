#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/graphics/Material.h"
#include "host/graphics/Shader.h"
#include "resources/TypedResource.h"
#include "scene/dragonbones/DragonBonesData.h"

namespace Quillane::Player::Scene2DNodes {

// Loads a DragonBones character from [skeleton path, atlas paths...]: the skeleton
// document, its atlas documents (given, or the one named after the skeleton) and their
// pictures. Parsed documents are kept in two process-wide caches by path, emptied when
// the current provider changes.
class DragonBonesResource final : public TypedResource<std::shared_ptr<DragonBonesData>> {
public:
    using Loaded = std::function<void(std::shared_ptr<DragonBonesData>)>;

    static constexpr int SkeletonCacheSize = 8;
    static constexpr int AtlasCacheSize = 32;

    void Load(const std::vector<std::string>& names, Completion onComplete) override;
    // Drops the atlas pictures (built-in textures are spared); materials are the nodes'.
    void Release() override;

    // Calls onLoaded exactly once, with the character or none.
    static void Load(const std::vector<std::string>& names, Loaded onLoaded);
    // One material per atlas, in order, each named after its picture with "_UI_Mat",
    // registered with the runtime under name.
    static std::vector<std::shared_ptr<Host::Material>> CreateAtlasMaterials(
        const std::string& name, const std::shared_ptr<Host::Shader>& shader,
        const std::vector<std::pair<DragonBonesData::Document, std::shared_ptr<Host::Texture2D>>>& atlases);
    static void DestroyMaterials(std::vector<std::shared_ptr<Host::Material>>* materials);

    // The atlas paths for the names; absolute is set when the given ones are used as they
    // stand. None when none can be derived.
    static std::optional<std::vector<std::string>> AtlasPaths(const std::vector<std::string>& names,
                                                              bool& absolute);
    // The picture path of an atlas in derived mode.
    static std::string PicturePath(const std::string& atlasPath, const std::string& imagePath);

private:
    // Completions that arrive after the handle is gone find this expired.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Quillane::Player::Scene2DNodes
