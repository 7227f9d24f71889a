#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/skeleton/Curve.h"

namespace Quillane::Player::Skeletal {

// A key of a timeline: its time (seconds), up to four values, and the curve towards the
// next key.
struct Key {
    float time = 0;
    float values[4] = {0, 0, 0, 0};
    Curve curve;
};

// Bone keys are relative to the setup pose: translate adds (x, y), rotate adds degrees
// (the shortest way between keys), scale multiplies (x, y).
struct BoneTimeline {
    enum class Property : std::uint8_t { Translate, Rotate, Scale };

    int bone = 0;
    Property property = Property::Translate;
    std::vector<Key> keys;
};

// Display keys hold values[0] = the display's index in the slot's list, or the index of a
// name in the animation's names table (by-name formats), -1 for nothing; colour keys hold
// r, g, b, a.
struct SlotTimeline {
    enum class Property : std::uint8_t { Display, Colour };

    int slot = 0;
    Property property = Property::Display;
    bool byName = false;
    std::vector<Key> keys;
};

struct AnimationData {
    std::string name;
    float duration = 0;
    // How often the animation plays when asked for its own count; 0 is endless.
    int playTimes = 1;
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<std::string> names;
};

}  // namespace Quillane::Player::Skeletal
