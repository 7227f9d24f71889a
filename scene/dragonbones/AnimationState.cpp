/*
 * Counts time across all plays and folds it into one play on reading.
 */
#include "scene/dragonbones/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Player::DragonBones {

float AnimationState::CurrentTime() const {
    const float d = animation_->duration;
    if (d <= 0) return 0;
    // At the exact end fmod would give 0 and jump back to the start: 2 plays of 1.5 s at time 3
    // must read 1.5.
    if (playTimes_ > 0 && time_ >= Total()) return d;
    return std::fmod(time_, d);
}

void AnimationState::SetCurrentTime(float time) {
    time_ = std::max(0.0f, std::isfinite(time) ? time : 0.0f);
    if (playTimes_ <= 0 || time_ < Total()) playing_ = true;
}

void AnimationState::Advance(float dt) {
    if (!playing_ || !(dt > 0)) return;
    time_ += dt;
    if (playTimes_ > 0 && time_ >= Total()) {
        time_ = Total();
        playing_ = false;
    }
}

}  // namespace Quillane::Player::DragonBones
