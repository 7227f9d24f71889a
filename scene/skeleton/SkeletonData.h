#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Color.h"
#include "scene/skeleton/AnimationData.h"
#include "scene/skeleton/DisplayData.h"

namespace Quillane::Player::Skeletal {

// Local setup transform of a bone, relative to its parent; parents come before their
// children in the bone list.
struct BoneData {
    std::string name;
    int parent = -1;
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
    Host::Color colour = Host::Color::White();
    // Setup display: an index into the slot's list, or (by-name formats) a name.
    int displayIndex = 0;
    std::string attachment;
};

// For each slot it lists, the slot's ordered displays.
struct SkinData {
    struct SlotDisplays {
        int slot = 0;
        std::vector<DisplayData> displays;
    };

    std::string name;
    std::vector<SlotDisplays> slots;

    const SlotDisplays* Find(int slot) const {
        for (const SlotDisplays& entry : slots)
            if (entry.slot == slot) return &entry;
        return nullptr;
    }
};

// The shared, immutable part of a character: bones, slots in setup draw order, skins and
// animations. Instances (Skeleton) hold the pose.
struct SkeletonData {
    std::string name;
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<SkinData> skins;
    // Index of the default skin in skins, -1 without one.
    int defaultSkin = -1;
    std::vector<AnimationData> animations;

    int FindBone(std::string_view bone) const { return IndexOf(bones, bone); }
    int FindSlot(std::string_view slot) const { return IndexOf(slots, slot); }
    const SkinData* FindSkin(std::string_view skin) const {
        const int i = IndexOf(skins, skin);
        return i < 0 ? nullptr : &skins[static_cast<std::size_t>(i)];
    }
    const SkinData* DefaultSkin() const {
        return defaultSkin < 0 ? nullptr : &skins[static_cast<std::size_t>(defaultSkin)];
    }
    const AnimationData* FindAnimation(std::string_view animation) const {
        const int i = IndexOf(animations, animation);
        return i < 0 ? nullptr : &animations[static_cast<std::size_t>(i)];
    }

private:
    template <class T>
    static int IndexOf(const std::vector<T>& items, std::string_view name) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].name == name) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace Quillane::Player::Skeletal
