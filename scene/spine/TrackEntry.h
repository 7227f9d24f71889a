#pragma once

#include <memory>

#include "scene/skeleton/AnimationData.h"

namespace Quillane::Player::Spine {

// One animation playing on a track: its own time (advanced by dt × timeScale), looping or
// holding its last pose, and the entry it fades in over during mixDuration.
struct TrackEntry {
    const Skeletal::AnimationData* animation = nullptr;
    int trackIndex = 0;
    bool loop = false;
    float mixDuration = 0;
    float timeScale = 1;
    float trackTime = 0;
    float mixTime = 0;
    std::shared_ptr<TrackEntry> mixingFrom;

    // The time within the animation to pose at.
    float AnimationTime() const;
};

}  // namespace Quillane::Player::Spine
