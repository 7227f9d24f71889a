/*
 * Carries out on a Spine character what the scene asks of a node: place, visibility, tint,
 * animation, skin, bounds and removal. Each call first resolves the handle to the character and
 * does nothing when it is gone. Animation requests become track entries in the character's state,
 * and where the result must show before the next frame, the pose is updated here by hand. The skin
 * node at the end works through the character's SetSkin.
 */
#include "scene/spine/SpineNodeInstance.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "host/Log.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

// The base is initialised before the members, so description->id is read before description is
// moved into desc_.
SpineNodeInstance::SpineNodeInstance(std::shared_ptr<const SpineNode::Description> description,
                                     Spine::SpineSkeletonObject& armature)
    : Node(description->id), armature_(armature), desc_(std::move(description)) {}

void SpineNodeInstance::SetZ(float z) {
    Spine::SpineSkeletonObject* armature = armature_.Get();
    if (!armature) return;
    Host::Transform& transform = armature->Object().GetTransform();
    Host::Vector3 position = transform.LocalPosition();
    position.z = z;
    transform.SetLocalPosition(position);
}

void SpineNodeInstance::Show(bool visible) {
    if (Spine::SpineSkeletonObject* armature = armature_.Get()) armature->Object().SetActive(visible);
}

void SpineNodeInstance::SetColor(std::string_view layer, Host::Color colour, float saturation) {
    Spine::SpineSkeletonObject* armature = armature_.Get();
    // Tints are sent by layer name; one meant for another layer is ignored.
    if (!armature || layer != desc_->layer) return;
    const auto& materials = armature->Materials();
    // The keyword is switched on with the first saturation that differs from 1 by more than 0.001,
    // so 0.5 enables it and 1.0005 does not. It is not switched off again here; a later saturation
    // of 1 is simply written as the value.
    if (!saturationEnabled_ && std::abs(saturation - 1) > 0.001f) {
        for (const auto& material : materials)
            if (material) material->EnableKeyword("SATURATION");
        saturationEnabled_ = true;
    }
    for (const auto& material : materials) {
        if (!material) continue;
        const Host::Color old = material->GetColor();
        // Only red, green and blue come from the tint; each material keeps its own alpha.
        material->SetColor({colour.r, colour.g, colour.b, old.a});
        material->SetFloat("_Saturation", saturation);
    }
}

// An empty name clears all tracks, not only track 0. A negative t loops the animation from its
// start; any other t is a fraction of its length at which the character is held. An unknown name
// changes nothing.
void SpineNodeInstance::Animate(std::string_view name, float t) {
    Spine::SpineSkeletonObject* armature = armature_.Get();
    if (!armature) return;
    Spine::SpineAnimationState& state = armature->AnimationState();
    if (name.empty()) {
        state.ClearTracks();
        trackEntry_.reset();
        return;
    }
    const Skeletal::AnimationData* animation = armature->Data().FindAnimation(name);
    if (!animation) return;
    if (t < 0) {
        try {
            trackEntry_ = state.SetAnimation(0, name, true);
        } catch (const std::exception& error) {
            Host::Log::Error(std::string("Unable to set spine animation: ") + error.what());
        }
        return;
    }
    // Scrubbing calls this again and again with a new t, so the entry is kept while it plays the
    // same animation without looping. A new one is needed only after a loop or for another
    // animation.
    if (!trackEntry_ || trackEntry_->animation != animation || trackEntry_->loop) {
        try {
            trackEntry_ = state.SetAnimation(0, name, false);
            // With no speed of its own the track moves only when trackTime is set below.
            trackEntry_->timeScale = 0;
        } catch (const std::exception& error) {
            Host::Log::Error(std::string("Unable to set spine animation: ") + error.what());
        }
    }
    if (!trackEntry_) return;
    // An animation of 2 seconds with t 0.25 is held at 0.5 seconds. The update by 0 then poses the
    // bones without advancing any track.
    trackEntry_->trackTime = trackEntry_->animation->duration * t;
    armature->UpdateBy(0);
}

void SpineNodeInstance::SetSkin(std::string_view name) {
    Spine::SpineSkeletonObject* armature = armature_.Get();
    if (!armature) return;
    try {
        armature->SetSkin(name);
    } catch (const std::invalid_argument& error) {
        Host::Log::Error("Unable to set spine skin " + std::string(name) + " " + error.what());
        return;
    }
    // The order matters: the setup pose shows the new skin's own attachments, applying the tracks
    // puts back what the animations have changed, and the last two calls pose the bones and redraw
    // without waiting for the frame.
    armature->SetSlotsToSetupPose();
    armature->AnimationState().Apply(armature->GetSkeleton());
    armature->UpdateBy(0.001f);
    armature->LateUpdateNow();
}

// The weight is not used.
void SpineNodeInstance::PlayAnimation(std::string_view animation, std::int32_t track, float, float speed,
                                      float mix, bool loop) {
    Spine::SpineSkeletonObject* armature = armature_.Get();
    if (!armature || animation.empty()) return;
    const Skeletal::AnimationData* data = armature->Data().FindAnimation(animation);
    if (!data) return;
    Spine::SpineAnimationState& state = armature->AnimationState();
    // Asking again for a loop already on this track only changes its mix and speed, so the motion
    // does not jump back to its start. An animation that does not loop is started anew each time.
    if (loop) {
        for (const auto& entry : state.Tracks()) {
            if (!entry || entry->animation != data || entry->trackIndex != track) continue;
            entry->mixDuration = mix;
            entry->timeScale = speed;
            entry->loop = loop;
            armature->UpdateBy(0);
            return;
        }
    }
    try {
        const auto entry = state.SetAnimation(track, animation, loop);
        entry->mixDuration = mix;
        entry->timeScale = speed;
        armature->UpdateBy(0);
    } catch (const std::exception& error) {
        Host::Log::Error(std::string("Unable to set spine animation: ") + error.what());
    }
}

bool SpineNodeInstance::GetBounds(Host::Bounds& bounds) {
    bounds = {};
    Spine::SpineSkeletonObject* armature = armature_.Get();
    if (!armature || !armature->Object().ActiveInHierarchy()) return false;
    return armature->GetBounds(bounds);
}

bool SpineNodeInstance::HitTest(Host::Vector2 worldPoint) {
    Host::Bounds bounds;
    // The box's own depth is used for the point, so only x and y decide the hit.
    return GetBounds(bounds) && bounds.Contains({worldPoint.x, worldPoint.y, bounds.Center().z});
}

std::vector<std::string> SpineNodeInstance::GetLayers() {
    if (desc_->layer.empty()) return {};
    return {desc_->layer};
}

void SpineNodeInstance::Destroy() {
    if (Spine::SpineSkeletonObject* armature = armature_.Get()) {
        armature->Object().SetActive(false);
        armature->Object().Destroy();
    }
    // With the handle empty, later calls on this node return early.
    armature_.Reset();
    trackEntry_.reset();
}

SpineSkinNodeInstance::SpineSkinNodeInstance(std::shared_ptr<const SpineSkinNode::Description> description,
                                             TransformNodeInstance* root)
    : Node(description->id), desc_(std::move(description)), root_(root) {}

void SpineSkinNodeInstance::Show(bool visible) {
    // Only a change counts: showing a node already shown does not set the skin again.
    if (visible == shown_) return;
    shown_ = visible;
    if (!visible || !root_) return;
    // Looked up at each showing, so the character may be created after this node. An id that is
    // missing or belongs to another kind of node is ignored.
    if (auto* target = dynamic_cast<SpineNodeInstance*>(root_->FindNode(desc_->spineID)))
        target->SetSkin(desc_->skin);
}

}  // namespace Quillane::Player::Scene2DNodes
