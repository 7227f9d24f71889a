#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/Component.h"
#include "host/graphics/Material.h"
#include "scene/skeleton/DrawList.h"
#include "scene/skeleton/Skeleton.h"
#include "scene/skeleton/SkeletonView.h"
#include "scene/spine/SpineAnimationState.h"
#include "scene/spine/SpineAssets.h"

namespace Quillane::Player::Spine {

// An animated Spine character on its engine object: it advances its animation state by
// the frame's time in Update and rebuilds its drawing in LateUpdate. Its materials are
// its own copies of the atlas's, so a tint reaches this character only.
class SpineSkeletonObject final : public Host::Component {
public:
    explicit SpineSkeletonObject(std::shared_ptr<SpineSkeletonDataAsset> asset);

    const Skeletal::SkeletonData& Data() const { return skeleton_.Data(); }
    Skeletal::Skeleton& GetSkeleton() { return skeleton_; }
    SpineAnimationState& AnimationState() { return state_; }
    const std::vector<std::shared_ptr<Host::Material>>& Materials() const { return materials_; }

    // Raises std::invalid_argument when the data has no such skin.
    void SetSkin(std::string_view name);
    void SetSlotsToSetupPose() { skeleton_.SetSlotsToSetupPose(); }
    // Advances the tracks by dt and poses the bones.
    void UpdateBy(float dt);
    // Rebuilds what is drawn from the current pose.
    void LateUpdateNow();
    // The box around what is drawn; false when nothing is.
    bool GetBounds(Host::Bounds& bounds) const;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The slot lists for a skin: its attachments, then the default skin's it lacks.
    void Bind(const Skeletal::SkinData* skin);

    std::shared_ptr<SpineSkeletonDataAsset> asset_;
    Skeletal::Skeleton skeleton_;
    SpineAnimationState state_;
    Skeletal::DrawList drawList_;
    std::optional<Skeletal::SkeletonView> view_;
    std::vector<std::shared_ptr<Host::Material>> materials_;
};

}  // namespace Quillane::Player::Spine
