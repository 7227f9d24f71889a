/*
 * Keeps parsed skeletons and atlases by name and assembles armatures from them. Building copies
 * the atlases' materials into the armature's page list and binds each display to the page whose
 * atlas holds its region. AppendPages and Bind walk the same name's atlases in the same order, and
 * page numbers are right only while both do so with no registration changed in between.
 */
#include "scene/dragonbones/DragonBonesFactory.h"

#include <algorithm>

#include "host/Context.h"
#include "scene/dragonbones/DragonBonesReader.h"

namespace Quillane::Player::DragonBones {

DragonBonesFactory& DragonBonesFactory::Current() {
    return Host::Context::Current().Get<DragonBonesFactory>();
}

std::shared_ptr<const SkeletonFile> DragonBonesFactory::ParseSkeletonData(const nlohmann::json& document,
                                                                          const std::string& name) {
    auto file = DragonBonesReader::ReadSkeleton(document, name);
    // A repeated name replaces the earlier skeleton, while a refused document leaves it in place.
    if (file) skeletons_[name] = file;
    return file;
}

std::shared_ptr<TextureAtlasData> DragonBonesFactory::ParseTextureAtlasData(const nlohmann::json& document,
                                                                            const std::string& name) {
    auto atlas = DragonBonesReader::ReadAtlas(document);
    if (!atlas) return nullptr;
    auto data = std::make_shared<TextureAtlasData>();
    data->atlas = std::move(*atlas);
    // Atlases of one name add up instead of replacing each other, and a multimap keeps equal keys
    // in insertion order, which the page numbers rely on. The material is not set here; it must be
    // in place before an armature is built, since the pages copy the pointer.
    atlases_.emplace(name, data);
    return data;
}

void DragonBonesFactory::RemoveTextureAtlasData(std::string_view name) {
    const auto [first, last] = atlases_.equal_range(name);
    atlases_.erase(first, last);
}

void DragonBonesFactory::RemoveSkeletonData(std::string_view name) {
    if (auto found = skeletons_.find(name); found != skeletons_.end()) skeletons_.erase(found);
}

int DragonBonesFactory::AppendPages(std::string_view dataName,
                                    std::vector<std::shared_ptr<Host::Material>>& pages) {
    const int base = static_cast<int>(pages.size());
    const auto [first, last] = atlases_.equal_range(dataName);
    // Each atlas takes one page, even if its material is null, so that indices stay in step with
    // Bind.
    for (auto it = first; it != last; ++it) pages.push_back(it->second->texture);
    return base;
}

std::vector<Skeletal::BoundDisplay> DragonBonesFactory::Bind(
    const std::vector<Skeletal::DisplayData>& displays, std::string_view dataName, int base) {
    const auto [first, last] = atlases_.equal_range(dataName);
    std::vector<Skeletal::BoundDisplay> bound;
    bound.reserve(displays.size());
    for (const Skeletal::DisplayData& display : displays) {
        Skeletal::BoundDisplay result;
        // Points into the skeleton data, which must therefore outlive the bound display. A display
        // found in no atlas keeps only this pointer.
        result.data = &display;
        int page = base;
        for (auto it = first; it != last; ++it, ++page) {
            // A display without a region name is looked up by its own name. The first atlas that
            // has it wins: with base 2, a match in the second atlas gives page 3.
            if (!it->second->atlas.Find(display.region.empty() ? display.name : display.region)) continue;
            result = Skeletal::BoundDisplay::Bind(display, it->second->atlas, page);
            break;
        }
        bound.push_back(std::move(result));
    }
    return bound;
}

std::unique_ptr<Armature> DragonBonesFactory::BuildArmature(std::string_view armature,
                                                            std::string_view dataName) {
    const auto file = skeletons_.find(dataName);
    if (file == skeletons_.end()) return nullptr;
    std::shared_ptr<const Skeletal::SkeletonData> data = file->second->Find(armature);
    if (!data) return nullptr;
    // Created only after both lookups succeed, so a failed build leaves no stray object in the
    // scene.
    Host::GameObject& object = Host::GameObject::Create(data->name);
    auto built = std::make_unique<Armature>(data, object, std::vector<std::shared_ptr<Host::Material>>{});
    Skeletal::Skeleton& skeleton = built->GetSkeleton();
    const int base = AppendPages(dataName, built->Pages());
    if (const Skeletal::SkinData* skin = data->DefaultSkin()) {
        for (const auto& entry : skin->slots)
            skeleton.Slots()[static_cast<std::size_t>(entry.slot)].displays =
                Bind(entry.displays, dataName, base);
    }
    // Runs once the slots have their displays; the zero advance then poses and draws the armature
    // before it is returned.
    skeleton.SetSlotsToSetupPose();
    built->AdvanceTime(0);
    return built;
}

void DragonBonesFactory::ReplaceSkin(Armature& armature, const Skeletal::SkinData& skin,
                                     std::shared_ptr<const Skeletal::SkeletonData> owner,
                                     std::string_view dataName) {
    Skeletal::Skeleton& skeleton = armature.GetSkeleton();
    const auto& ownerSlots = owner->slots;
    // New pages go after the existing ones, so slots the skin does not touch keep valid page
    // numbers.
    const int base = AppendPages(dataName, armature.Pages());
    for (const auto& entry : skin.slots) {
        // The skin names its slots by its own data's slot list.
        const int slot = skeleton.Data().FindSlot(ownerSlots[static_cast<std::size_t>(entry.slot)].name);
        // A slot this armature does not have is skipped.
        if (slot < 0) continue;
        skeleton.Slots()[static_cast<std::size_t>(slot)].displays = Bind(entry.displays, dataName, base);
    }
    // The new displays point into the owner's data, so the armature has to share its ownership.
    // The change is drawn at the next AdvanceTime.
    armature.Retain(std::move(owner));
}

}  // namespace Quillane::Player::DragonBones
