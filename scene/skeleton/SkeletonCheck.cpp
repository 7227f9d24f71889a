/*
 * Walks bones, slots, skins and animations in turn and returns at the first problem. Posing and
 * drawing index much of this data unchecked, so a rule loosened here needs a matching guard there.
 * Displays are checked in every skin, not just the default one. A slot's display index is not
 * checked, as Skeleton::Slot::Current returns null for one out of range.
 */
#include "scene/skeleton/SkeletonCheck.h"

#include <cmath>

namespace Quillane::Player::Skeletal {
namespace {

bool InRange(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

// Regions pass at once, having no lists to compare. A weighted mesh takes its vertex count from
// weightCounts, so its plain vertices are not consulted.
std::optional<std::string> DisplayProblem(const DisplayData& d, std::size_t bones) {
    if (d.kind != DisplayData::Kind::Mesh) return std::nullopt;
    const std::size_t vertices = d.VertexCount();
    if (d.uvs.size() != vertices)
        return "mesh " + d.name + " has " + std::to_string(d.uvs.size()) + " uvs for " +
               std::to_string(vertices) + " vertices";
    // Batches join the indices of several displays, so a leftover index would shift every triangle
    // after it.
    if (d.triangles.size() % 3 != 0) return "mesh " + d.name + " has a partial triangle";
    // DrawList adds a base to each index, so one too large could reach another display's vertices.
    for (const std::uint32_t i : d.triangles)
        if (i >= vertices) return "mesh " + d.name + " has a triangle index past its vertices";
    if (d.Weighted()) {
        std::size_t total = 0;
        for (const int count : d.weightCounts) {
            // Must come before the cast: counts {3, -1} would wrap round to a total of 2 and match
            // two weights, while vertex 0 reads three.
            if (count < 0) return "mesh " + d.name + " has a negative bone count";
            total += static_cast<std::size_t>(count);
        }
        if (total != d.weights.size())
            return "mesh " + d.name + " has weights that do not match its bone counts";
        for (const BoneWeight& w : d.weights)
            if (!InRange(w.bone, bones)) return "mesh " + d.name + " names a missing bone";
    }
    return std::nullopt;
}

// Skeleton.cpp finds keys by binary search, which needs this order. Equal times are allowed, and
// an empty list passes because ApplyAnimation skips it. NaN is tested first, as it would slip
// through the comparison.
template <class Timeline>
bool KeysInOrder(const Timeline& timeline) {
    for (std::size_t i = 0; i < timeline.keys.size(); ++i) {
        if (!std::isfinite(timeline.keys[i].time)) return false;
        if (i > 0 && timeline.keys[i].time < timeline.keys[i - 1].time) return false;
    }
    return true;
}

}  // namespace

std::optional<std::string> SkeletonCheck::Problem(const SkeletonData& data) {
    // Bone 0 can only be a root (-1), and bone 2 may hang from 0, 1 or nothing, which also rules
    // out cycles.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const int parent = data.bones[i].parent;
        // Parents come first, so one pass in order poses every bone.
        if (parent >= static_cast<int>(i) || parent < -1)
            return "bone " + data.bones[i].name + " has a parent out of range";
    }
    for (const SlotData& slot : data.slots)
        if (!InRange(slot.bone, data.bones.size())) return "slot " + slot.name + " names a missing bone";
    // Any negative value means no default skin, as in DefaultSkin.
    if (data.defaultSkin >= 0 && !InRange(data.defaultSkin, data.skins.size()))
        return "the default skin is missing";
    for (const SkinData& skin : data.skins) {
        for (const auto& entry : skin.slots) {
            if (!InRange(entry.slot, data.slots.size())) return "skin " + skin.name + " names a missing slot";
            for (const DisplayData& display : entry.displays)
                if (auto problem = DisplayProblem(display, data.bones.size())) return problem;
        }
    }
    for (const AnimationData& animation : data.animations) {
        // ApplyAnimation clamps time to 0..duration, and std::clamp is undefined when the upper
        // bound is below the lower. Zero is allowed.
        if (!std::isfinite(animation.duration) || animation.duration < 0)
            return "animation " + animation.name + " has a bad duration";
        for (const BoneTimeline& timeline : animation.bones)
            if (!InRange(timeline.bone, data.bones.size()) || !KeysInOrder(timeline))
                return "animation " + animation.name + " has a bad bone timeline";
        for (const SlotTimeline& timeline : animation.slots)
            if (!InRange(timeline.slot, data.slots.size()) || !KeysInOrder(timeline))
                return "animation " + animation.name + " has a bad slot timeline";
    }
    return std::nullopt;
}

}  // namespace Quillane::Player::Skeletal
