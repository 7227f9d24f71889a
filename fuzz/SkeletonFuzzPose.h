#pragma once

#include <memory>

#include "scene/skeleton/DrawList.h"
#include "scene/skeleton/Skeleton.h"
#include "scene/skeleton/SkeletonData.h"

namespace Quillane::Fuzz {

// Poses and draws what a skeleton reader accepted, the way a character would: every
// display bound to a region of its own name, every animation sampled, the draw list
// built and probed.
inline void PoseAndDraw(const std::shared_ptr<const Player::Skeletal::SkeletonData>& data) {
    using namespace Player::Skeletal;
    TextureAtlas atlas;
    atlas.pages.push_back({"page.png", 16, 16});
    Skeleton skeleton(data);
    if (const SkinData* skin = data->DefaultSkin()) {
        for (const auto& entry : skin->slots) {
            for (const DisplayData& display : entry.displays)
                atlas.regions.push_back(
                    {display.region.empty() ? display.name : display.region, 0, 0, 0, 8, 8});
            auto& slot = skeleton.Slots()[static_cast<std::size_t>(entry.slot)];
            for (const DisplayData& display : entry.displays)
                slot.displays.push_back(BoundDisplay::Bind(display, atlas, 0));
        }
    }
    skeleton.SetSlotsToSetupPose();
    DrawList list;
    for (const AnimationData& animation : data->animations) {
        skeleton.SetBonesToSetupPose();
        skeleton.ApplyAnimation(animation, animation.duration / 2, 1);
        skeleton.UpdateWorldTransform();
        list.Build(skeleton);
        list.Probe({0, 0});
    }
    skeleton.UpdateWorldTransform();
    list.Build(skeleton);
    Host::Bounds bounds;
    list.GetBounds(bounds);
}

}  // namespace Quillane::Fuzz
