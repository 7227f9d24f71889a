/*
 * Samples animations into local poses and turns those into world transforms. For each timeline
 * ApplyAnimation finds the key segment once, reads its values, and mixes them into bones_ or
 * slots_. It leaves world transforms untouched, so UpdateWorldTransform must follow before they
 * are read. Blending starts from the pose already there, so bones without a timeline keep their
 * last values unless the setup pose is restored first.
 */
#include "scene/skeleton/Skeleton.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Player::Skeletal {
namespace {

// The segment of keys around time: the value share between keys[i] and keys[i + 1],
// or i the last key and share 0 past the end.
struct Segment {
    std::size_t index = 0;
    float share = 0;
};

// Needs keys sorted by time. With keys at 0, 1 and 3, time 2 gives index 1 and p 0.5, which the
// key's curve then reshapes. Times up to the first key hold that key.
Segment Find(const std::vector<Key>& keys, float time) {
    if (keys.size() < 2 || time <= keys.front().time) return {};
    if (time >= keys.back().time) return {keys.size() - 1, 0};
    // Finds the first key strictly later, so a time exactly on a key starts that key's segment.
    // The returns above ensure there is a key on both sides.
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const Key& key) { return t < key.time; });
    const std::size_t i = static_cast<std::size_t>(next - keys.begin()) - 1;
    const float span = keys[i + 1].time - keys[i].time;
    const float p = span > 0 ? (time - keys[i].time) / span : 0;
    return {i, keys[i].curve.At(p)};
}

float Value(const std::vector<Key>& keys, const Segment& s, int v) {
    const float a = keys[s.index].values[v];
    // The last key has no successor to read.
    if (s.share == 0 || s.index + 1 >= keys.size()) return a;
    return a + (keys[s.index + 1].values[v] - a) * s.share;
}

// Into (-180, 180].
float Wrap(float degrees) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 540
    // becomes 180, -190 becomes 170.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

// Turns the shorter way: from 170 to -170 the difference -340 wraps to 20, so a share of 0.5 gives
// 180 and not 0.
float RotationValue(const std::vector<Key>& keys, const Segment& s) {
    const float a = keys[s.index].values[0];
    if (s.share == 0 || s.index + 1 >= keys.size()) return a;
    return a + Wrap(keys[s.index + 1].values[0] - a) * s.share;
}

float Mix(float from, float to, float alpha) {
    return from + (to - from) * alpha;
}

}  // namespace

// Takes non-null data, and data_ must stay declared before bones_ and slots_, which are sized
// through it. Display lists start empty, so only colours are set here; setup displays given by
// name can be found only once the lists are filled.
Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), bones_(data_->bones.size()), slots_(data_->slots.size()) {
    SetBonesToSetupPose();
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].colour = data_->slots[i].colour;
}

// Resets the pose alone; the drag offsets stay in force.
void Skeleton::SetBonesToSetupPose() {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const BoneData& setup = data_->bones[i];
        bones_[i].pose = {setup.x, setup.y, setup.rotation, setup.scaleX, setup.scaleY};
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SlotData& setup = data_->slots[i];
        slots_[i].colour = setup.colour;
        // A name wins over the index. It is looked up in the bound displays, and one not found
        // there hides the slot.
        if (setup.attachment.empty())
            slots_[i].displayIndex = setup.displayIndex;
        else
            SetAttachment(static_cast<int>(i), setup.attachment);
    }
}

void Skeleton::UpdateWorldTransform() {
    for (std::size_t i = 0; i < bones_.size(); ++i) UpdateBone(static_cast<int>(i));
}

// Descendants keep their old world transforms, so after moving one bone its children must be
// updated too, parents first.
void Skeleton::UpdateBone(int index) {
    Bone& bone = bones_[static_cast<std::size_t>(index)];
    const Pose& p = bone.pose;
    const Affine local = Affine::Local(p.x + bone.offsetX, p.y + bone.offsetY,
                                       p.rotation + bone.offsetRotation, p.scaleX, p.scaleY);
    const int parent = data_->bones[static_cast<std::size_t>(index)].parent;
    bone.world = parent < 0 ? local : bones_[static_cast<std::size_t>(parent)].world * local;
}

void Skeleton::ApplyAnimation(const AnimationData& animation, float time, float alpha) {
    // Time does not wrap here; a looping caller must reduce it first, or the animation holds its
    // end.
    time = std::clamp(time, 0.0f, animation.duration);
    for (const BoneTimeline& timeline : animation.bones) {
        if (timeline.keys.empty() || timeline.bone < 0 ||
            static_cast<std::size_t>(timeline.bone) >= bones_.size())
            continue;
        const BoneData& setup = data_->bones[static_cast<std::size_t>(timeline.bone)];
        Pose& pose = bones_[static_cast<std::size_t>(timeline.bone)].pose;
        const Segment s = Find(timeline.keys, time);
        switch (timeline.property) {
            case BoneTimeline::Property::Translate:
                // Translate keys are offsets from setup: setup 5, key 3 and a current pose of 0 at
                // alpha 0.5 aim at 8 and give 4.
                pose.x = Mix(pose.x, setup.x + Value(timeline.keys, s, 0), alpha);
                pose.y = Mix(pose.y, setup.y + Value(timeline.keys, s, 1), alpha);
                break;
            case BoneTimeline::Property::Rotate: {
                const float target = setup.rotation + RotationValue(timeline.keys, s);
                // Only the difference is wrapped: from 350 towards 10 it is 20, so alpha 0.5 gives
                // 360, and the stored angle may lie outside Wrap's range.
                pose.rotation += Wrap(target - pose.rotation) * alpha;
                break;
            }
            case BoneTimeline::Property::Scale:
                // Scale keys multiply the setup: setup 2 and key 1.5 aim at 3.
                pose.scaleX = Mix(pose.scaleX, setup.scaleX * Value(timeline.keys, s, 0), alpha);
                pose.scaleY = Mix(pose.scaleY, setup.scaleY * Value(timeline.keys, s, 1), alpha);
                break;
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        if (timeline.keys.empty() || timeline.slot < 0 ||
            static_cast<std::size_t>(timeline.slot) >= slots_.size())
            continue;
        Slot& slot = slots_[static_cast<std::size_t>(timeline.slot)];
        const Segment s = Find(timeline.keys, time);
        if (timeline.property == SlotTimeline::Property::Colour) {
            Host::Color& c = slot.colour;
            // Colour keys are absolute and replace the setup colour instead of tinting it.
            c = {Mix(c.r, Value(timeline.keys, s, 0), alpha), Mix(c.g, Value(timeline.keys, s, 1), alpha),
                 Mix(c.b, Value(timeline.keys, s, 2), alpha), Mix(c.a, Value(timeline.keys, s, 3), alpha)};
            continue;
        }
        // A display cannot be half shown, so in a fade the incoming one takes over at the
        // midpoint.
        if (alpha < 0.5f) continue;
        // Steps without blending: a key's value holds until the next key's time.
        const int value = static_cast<int>(timeline.keys[s.index].values[0]);
        if (!timeline.byName) {
            slot.displayIndex = value;
        } else if (value < 0 || static_cast<std::size_t>(value) >= animation.names.size()) {
            // By-name keys store an index into animation.names; one outside that list shows
            // nothing.
            slot.displayIndex = -1;
        } else {
            SetAttachment(timeline.slot, animation.names[static_cast<std::size_t>(value)]);
        }
    }
}

// The slot index must be valid. Displays without data are passed over, and the first match wins.
int Skeleton::FindDisplay(int slot, std::string_view name) const {
    const auto& displays = slots_[static_cast<std::size_t>(slot)].displays;
    for (std::size_t i = 0; i < displays.size(); ++i)
        if (displays[i].data && displays[i].data->name == name) return static_cast<int>(i);
    return -1;
}

void Skeleton::SetAttachment(int slot, std::string_view name) {
    slots_[static_cast<std::size_t>(slot)].displayIndex = name.empty() ? -1 : FindDisplay(slot, name);
}

}  // namespace Quillane::Player::Skeletal
