#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "scene/dragonbones/Armature.h"
#include "scene/dragonbones/SkeletonFile.h"
#include "scene/dragonbones/TextureAtlasData.h"

namespace Quillane::Player::DragonBones {

// The process-wide registry of parsed DragonBones data under names (in the current
// context), and the building of armatures from it. Removing a registration frees
// nothing: materials and textures belong to whoever made them. Displays bind their
// regions and materials when an armature is built or a skin replaced, so the
// registrations can go right afterwards.
class DragonBonesFactory {
public:
    static DragonBonesFactory& Current();

    // Registered under name; none (nothing registered) when the document is refused.
    std::shared_ptr<const SkeletonFile> ParseSkeletonData(const nlohmann::json& document,
                                                          const std::string& name);
    std::shared_ptr<TextureAtlasData> ParseTextureAtlasData(const nlohmann::json& document,
                                                            const std::string& name);
    void RemoveTextureAtlasData(std::string_view name);
    void RemoveSkeletonData(std::string_view name);

    // A new root engine object named after the armature, drawn with the atlases under
    // dataName in registration order; none when there is no such data or armature.
    std::unique_ptr<Armature> BuildArmature(std::string_view armature, std::string_view dataName);
    // The slots the skin lists show the skin's displays, bound to the atlases under
    // dataName; owner is the data the skin belongs to.
    void ReplaceSkin(Armature& armature, const Skeletal::SkinData& skin,
                     std::shared_ptr<const Skeletal::SkeletonData> owner, std::string_view dataName);

    // The first atlas registered under name, or nullptr.
    const TextureAtlasData* FindAtlas(std::string_view name) const {
        const auto found = atlases_.find(name);
        return found == atlases_.end() ? nullptr : found->second.get();
    }
    std::size_t SkeletonCount() const { return skeletons_.size(); }
    std::size_t AtlasCount() const { return atlases_.size(); }

private:
    // The materials of the atlases under dataName appended to pages; the first one's index.
    int AppendPages(std::string_view dataName, std::vector<std::shared_ptr<Host::Material>>& pages);
    // Displays bound against the atlases under dataName, whose pages start at base.
    std::vector<Skeletal::BoundDisplay> Bind(const std::vector<Skeletal::DisplayData>& displays,
                                             std::string_view dataName, int base);

    std::map<std::string, std::shared_ptr<const SkeletonFile>, std::less<>> skeletons_;
    std::multimap<std::string, std::shared_ptr<TextureAtlasData>, std::less<>> atlases_;
};

}  // namespace Quillane::Player::DragonBones
