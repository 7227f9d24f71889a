/*
 * Poses and draws a skeleton, and converts between the skeleton's y-up degrees and the y-down
 * radians that callers use. AdvanceTime runs the whole chain from animation to pose to draw list
 * to view; offsets and display indices written in between are drawn by the next such call.
 * HitsOpaque tests against the last draw list built, so it answers for what was last drawn.
 */
#include "scene/dragonbones/Armature.h"

#include <algorithm>
#include <cmath>

#include "host/graphics/Texture.h"
#include "scene/TexelProbe.h"

namespace Quillane::Player::DragonBones {
namespace {

// Degrees in one radian: dividing by it gives radians, multiplying gives degrees.
constexpr float kDegrees = 180.0f / 3.14159265f;

}  // namespace

Armature::Armature(std::shared_ptr<const Skeletal::SkeletonData> data, Host::GameObject& object,
                   std::vector<std::shared_ptr<Host::Material>> pages)
    : skeleton_(std::move(data)), object_(object), view_(object), pages_(std::move(pages)) {}

Host::Vector2 Armature::GlobalPosition(int bone) const {
    const Skeletal::Affine& world = skeleton_.Bones()[static_cast<std::size_t>(bone)].world;
    return {world.x0, world.y0};
}

float Armature::GlobalRotation(int bone) const {
    // The sign flips with the direction of y: a world rotation of 90 degrees reads as about
    // -1.571.
    return -skeleton_.Bones()[static_cast<std::size_t>(bone)].world.RotationDegrees() / kDegrees;
}

Host::Vector2 Armature::Offset(int bone) const {
    const auto& b = skeleton_.Bones()[static_cast<std::size_t>(bone)];
    return {b.offsetX, -b.offsetY};
}

float Armature::OffsetRotation(int bone) const {
    return -skeleton_.Bones()[static_cast<std::size_t>(bone)].offsetRotation / kDegrees;
}

// The exact inverse of Offset and OffsetRotation, so a value read, changed and written back keeps
// its axes.
void Armature::SetOffset(int bone, Host::Vector2 offset, float rotation) {
    auto& b = skeleton_.Bones()[static_cast<std::size_t>(bone)];
    b.offsetX = offset.x;
    b.offsetY = -offset.y;
    b.offsetRotation = -rotation * kDegrees;
}

void Armature::UpdateGlobalTransform(int bone) {
    // Ancestors first: the chain from the root down to the bone.
    int chain[64];
    int depth = 0;
    // The walk ends at the root, whose parent is negative, or when the 64 entries are full.
    for (int b = bone; b >= 0 && depth < 64; b = Parent(b)) chain[depth++] = b;
    while (depth > 0) skeleton_.UpdateBone(chain[--depth]);
}

int Armature::DisplayIndex(int slot) const {
    return skeleton_.Slots()[static_cast<std::size_t>(slot)].displayIndex;
}

void Armature::SetDisplayIndex(int slot, int index) {
    skeleton_.Slots()[static_cast<std::size_t>(slot)].displayIndex = index;
}

std::shared_ptr<AnimationState> Armature::Play(std::string_view name, int times) {
    const Skeletal::AnimationData* animation = Data().FindAnimation(name);
    if (!animation) return nullptr;
    // The new playing replaces the old one, whose state no longer advances even if a caller still
    // holds it. An unknown name has returned above and leaves the current playing alone.
    state_ = std::make_shared<AnimationState>(*animation, times < 0 ? animation->playTimes : times);
    return state_;
}

void Armature::StopAll() {
    if (state_) state_->Stop();
}

void Armature::AdvanceTime(float dt) {
    // The order matters: the animation is applied on top of the setup pose, world transforms need
    // the finished local pose, and the draw list needs the world transforms.
    skeleton_.SetBonesToSetupPose();
    if (state_) {
        state_->Advance(dt);
        // Applied even when the state has stopped, so a finished or stopped animation holds its
        // pose instead of falling back to setup.
        skeleton_.ApplyAnimation(state_->Animation(), state_->CurrentTime(), 1);
    }
    skeleton_.UpdateWorldTransform();
    drawList_.Build(skeleton_);
    view_.Show(drawList_, pages_);
}

bool Armature::HitsOpaque(Host::Vector2 worldPoint) const {
    const Host::GameObject* object = object_.Get();
    if (!object) return false;
    const Host::Vector3 local = object->GetTransform().InverseTransformPoint({worldPoint.x, worldPoint.y, 0});
    const auto hit = drawList_.Probe({local.x, local.y});
    if (!hit || hit->page < 0 || static_cast<std::size_t>(hit->page) >= pages_.size() || !pages_[hit->page])
        return false;
    const std::shared_ptr<Host::Texture> texture = pages_[hit->page]->GetTexture("_MainTex");
    if (!texture) return false;
    // Clamped as floats: coordinates from a file may lie anywhere.
    const auto texel = [](float uv, int size) {
        // A uv of exactly 1 on a width of 256 gives 256, one past the last texel, and is clamped
        // to 255.
        const float f =
            std::clamp(std::floor(uv * static_cast<float>(size)), 0.0f, static_cast<float>(size - 1));
        // NaN passes through the clamp, and converting it to int would be undefined.
        return std::isfinite(f) ? static_cast<int>(f) : 0;
    };
    const int x = texel(hit->uv.x, texture->Width());
    const int y = texel(hit->uv.y, texture->Height());
    // A texel whose alpha cannot be read counts as transparent.
    return Scene2DNodes::TexelProbe::Alpha(*texture, x, y).value_or(0.0f) > 0.0f;
}

void Armature::Dispose() {
    if (Host::GameObject* object = object_.Get()) object->Destroy();
    object_.Reset();
    state_.reset();
}

}  // namespace Quillane::Player::DragonBones
