#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/graphics/Material.h"
#include "scene/dragonbones/AnimationState.h"
#include "scene/skeleton/DrawList.h"
#include "scene/skeleton/Skeleton.h"
#include "scene/skeleton/SkeletonView.h"

namespace Quillane::Player::DragonBones {

// A built DragonBones armature: its engine object (drawn through the skeleton view), its
// pose, its page materials and at most one animation playing. Time moves only through
// AdvanceTime, which also re-poses and redraws.
//
// Bones are seen the way DragonBones files see them: offsets and rotations in the
// file's y-down, clockwise axes (radians), global positions in the armature object's
// own (y-up) space, where pointer positions are compared with them.
class Armature {
public:
    Armature(std::shared_ptr<const Skeletal::SkeletonData> data, Host::GameObject& object,
             std::vector<std::shared_ptr<Host::Material>> pages);
    Armature(const Armature&) = delete;
    Armature& operator=(const Armature&) = delete;

    const Skeletal::SkeletonData& Data() const { return skeleton_.Data(); }
    Host::GameObject* Object() const { return object_.Get(); }
    Skeletal::Skeleton& GetSkeleton() { return skeleton_; }
    const Skeletal::DrawList& GetDrawList() const { return drawList_; }
    const Skeletal::SkeletonView& GetView() const { return view_; }
    std::vector<std::shared_ptr<Host::Material>>& Pages() { return pages_; }
    // Keeps data whose displays the slots show (a replaced skin's) alive with the armature.
    void Retain(std::shared_ptr<const Skeletal::SkeletonData> data) { retained_.push_back(std::move(data)); }

    int FindBone(std::string_view name) const { return Data().FindBone(name); }
    int FindSlot(std::string_view name) const { return Data().FindSlot(name); }
    int Parent(int bone) const { return Data().bones[static_cast<std::size_t>(bone)].parent; }
    Host::Vector2 GlobalPosition(int bone) const;
    float GlobalRotation(int bone) const;
    Host::Vector2 Offset(int bone) const;
    float OffsetRotation(int bone) const;
    void SetOffset(int bone, Host::Vector2 offset, float rotation);
    // The bone's world transform from its ancestors' current pose.
    void UpdateGlobalTransform(int bone);

    int DisplayIndex(int slot) const;
    // Any write, even of the same index, refreshes the slot at the next advance.
    void SetDisplayIndex(int slot, int index);

    bool HasAnimation(std::string_view name) const { return Data().FindAnimation(name) != nullptr; }
    // times -1 takes the animation's own count, 0 loops; none for an unknown name.
    std::shared_ptr<AnimationState> Play(std::string_view name, int times);
    void StopAll();

    void AdvanceTime(float dt);
    // Whether the front-most drawing under the world point has alpha above 0.
    bool HitsOpaque(Host::Vector2 worldPoint) const;
    // Destroys the engine object; the armature draws nothing after this.
    void Dispose();

private:
    Skeletal::Skeleton skeleton_;
    Host::Handle<Host::GameObject> object_;
    Skeletal::SkeletonView view_;
    Skeletal::DrawList drawList_;
    std::vector<std::shared_ptr<Host::Material>> pages_;
    std::vector<std::shared_ptr<const Skeletal::SkeletonData>> retained_;
    std::shared_ptr<AnimationState> state_;
};

}  // namespace Quillane::Player::DragonBones
