/*
 * Runs one character: the tracks pose the skeleton, the skeleton fills a draw list, and the view
 * shows that list with this character's materials. Skeleton data and atlas are shared through the
 * asset, while pose, tracks and materials belong to the object. The view exists only from Awake
 * on; posing works before that, but nothing is shown.
 */
#include "scene/spine/SpineSkeletonObject.h"

#include <stdexcept>
#include <string>

#include "host/Host.h"

namespace Quillane::Player::Spine {

// asset_ is declared before skeleton_ and state_, so it is already set when they read its data.
// Keep that order in the class.
SpineSkeletonObject::SpineSkeletonObject(std::shared_ptr<SpineSkeletonDataAsset> asset)
    : asset_(std::move(asset)), skeleton_(asset_->data), state_(asset_->data) {
    for (const auto& material : asset_->atlas->materials)
        materials_.push_back(material ? std::make_shared<Host::Material>(*material) : nullptr);
    Bind(nullptr);
    // Must follow Bind, which fills the slot lists the setup pose chooses from.
    skeleton_.SetSlotsToSetupPose();
    skeleton_.UpdateWorldTransform();
}

void SpineSkeletonObject::Bind(const Skeletal::SkinData* skin) {
    const Skeletal::SkinData* fallback = skeleton_.Data().DefaultSkin();
    auto& slots = skeleton_.Slots();
    for (std::size_t s = 0; s < slots.size(); ++s) {
        const int slot = static_cast<int>(s);
        const Skeletal::BoundDisplay* shown = slots[s].Current();
        // Kept by name, as the same attachment may stand at another index in the new list.
        const std::string current = shown && shown->data ? shown->data->name : std::string();
        slots[s].displays.clear();
        if (skin && skin != fallback)
            if (const auto* entry = skin->Find(slot))
                for (const Skeletal::DisplayData& display : entry->displays)
                    slots[s].displays.push_back(
                        Skeletal::BoundDisplay::Bind(display, asset_->atlas->atlas, 0));
        // If the skin has "head" and the default skin has "head" and "hat", the list becomes the
        // skin's head, then the default hat.
        if (fallback)
            if (const auto* entry = fallback->Find(slot))
                for (const Skeletal::DisplayData& display : entry->displays)
                    if (skeleton_.FindDisplay(slot, display.name) < 0)
                        slots[s].displays.push_back(
                            Skeletal::BoundDisplay::Bind(display, asset_->atlas->atlas, 0));
        slots[s].displayIndex = current.empty() ? -1 : skeleton_.FindDisplay(slot, current);
    }
}

void SpineSkeletonObject::SetSkin(std::string_view name) {
    const Skeletal::SkinData* skin = skeleton_.Data().FindSkin(name);
    if (!skin) throw std::invalid_argument("Skin not found: " + std::string(name));
    Bind(skin);
}

void SpineSkeletonObject::UpdateBy(float dt) {
    state_.Update(dt);
    // Bones start from the setup pose each time, so one that no track moves any longer returns to
    // it instead of keeping its last place.
    skeleton_.SetBonesToSetupPose();
    state_.Apply(skeleton_);
    skeleton_.UpdateWorldTransform();
}

void SpineSkeletonObject::LateUpdateNow() {
    drawList_.Build(skeleton_);
    if (view_) view_->Show(drawList_, materials_);
}

bool SpineSkeletonObject::GetBounds(Host::Bounds& bounds) const {
    if (!view_) {
        bounds = {};
        return false;
    }
    return view_->GetBounds(bounds);
}

void SpineSkeletonObject::Awake() {
    view_.emplace(Object());
    // Draws at once, so the character is visible before its first LateUpdate.
    LateUpdateNow();
}

void SpineSkeletonObject::Update() {
    UpdateBy(GetHost().GetClock().DeltaTime());
}

void SpineSkeletonObject::LateUpdate() {
    LateUpdateNow();
}

}  // namespace Quillane::Player::Spine
