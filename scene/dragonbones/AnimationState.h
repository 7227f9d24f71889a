#pragma once

#include <string>

#include "scene/skeleton/AnimationData.h"

namespace Quillane::Player::DragonBones {

// One playing of an animation: its play count (0 endless), its play head and whether it
// still runs. Writing the current time moves the play head (and lets a finished playing
// run on from there); the pose follows at the armature's next advance.
class AnimationState {
public:
    AnimationState(const Skeletal::AnimationData& animation, int playTimes)
        : animation_(&animation), playTimes_(playTimes) {}

    const std::string& Name() const { return animation_->name; }
    int PlayTimes() const { return playTimes_; }
    float Duration() const { return animation_->duration; }
    float CurrentTime() const;
    void SetCurrentTime(float time);
    bool IsPlaying() const { return playing_; }
    void Stop() { playing_ = false; }

    // Moves the play head on while playing; a finite playing stops at its end.
    void Advance(float dt);
    const Skeletal::AnimationData& Animation() const { return *animation_; }

private:
    float Total() const { return animation_->duration * static_cast<float>(playTimes_); }

    const Skeletal::AnimationData* animation_;
    int playTimes_;
    float time_ = 0;
    bool playing_ = true;
};

}  // namespace Quillane::Player::DragonBones
