#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "host/Color.h"
#include "host/Vector.h"
#include "scene/skeleton/Affine.h"
#include "scene/skeleton/BoundDisplay.h"
#include "scene/skeleton/SkeletonData.h"

namespace Quillane::Player::Skeletal {

// One character's pose over shared SkeletonData: each bone's local pose (the setup pose
// with animation applied), an offset added on top (dragging), and its world transform in
// skeleton space once UpdateWorldTransform ran; each slot's display list, shown display
// and colour. Nothing here allocates once the display lists are bound.
class Skeleton {
public:
    struct Pose {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };
    struct Bone {
        Pose pose;
        float offsetX = 0, offsetY = 0, offsetRotation = 0;
        Affine world;
    };
    struct Slot {
        std::vector<BoundDisplay> displays;
        int displayIndex = -1;
        Host::Color colour = Host::Color::White();

        const BoundDisplay* Current() const {
            if (displayIndex < 0 || static_cast<std::size_t>(displayIndex) >= displays.size()) return nullptr;
            return &displays[static_cast<std::size_t>(displayIndex)];
        }
    };

    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& Data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data_; }
    std::vector<Bone>& Bones() { return bones_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    std::vector<Slot>& Slots() { return slots_; }
    const std::vector<Slot>& Slots() const { return slots_; }

    void SetBonesToSetupPose();
    // Setup colour and display (by index, or by name for by-name formats).
    void SetSlotsToSetupPose();
    // Every bone, parents first.
    void UpdateWorldTransform();
    // One bone from its parent's current world transform.
    void UpdateBone(int bone);

    // Samples the animation at time (seconds, clamped to its duration) and blends it over
    // the current pose by alpha (1 replaces). Display keys apply when alpha is at least ½.
    void ApplyAnimation(const AnimationData& animation, float time, float alpha);

    // The slot's display of that name, or -1.
    int FindDisplay(int slot, std::string_view name) const;
    // Shows the display of that name (none: nothing) on the slot.
    void SetAttachment(int slot, std::string_view name);

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
};

}  // namespace Quillane::Player::Skeletal
