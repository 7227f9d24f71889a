/*
 * Plays animations on numbered tracks, cross-fading when one replaces another. SetAnimation
 * installs an entry, Update advances its clocks, and Apply writes the pose without changing them.
 * Tracks apply in ascending order, so a higher one blends over those below.
 */
#include "scene/spine/SpineAnimationState.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Quillane::Player::Spine {

float TrackEntry::AnimationTime() const {
    const float duration = animation ? animation->duration : 0;
    if (duration <= 0) return 0;
    // With duration 2, time 5 plays at 1, and exactly 2 is already back at 0.
    if (loop) return std::fmod(std::max(trackTime, 0.0f), duration);
    return std::clamp(trackTime, 0.0f, duration);
}

std::shared_ptr<TrackEntry> SpineAnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Skeletal::AnimationData* animation = data_->FindAnimation(name);
    if (!animation) throw std::invalid_argument("Animation not found: " + std::string(name));
    // Both checks precede any change, so a refused call leaves the tracks as they were.
    if (track < 0 || track > 64) throw std::invalid_argument("Track out of range: " + std::to_string(track));
    if (tracks_.size() <= static_cast<std::size_t>(track))
        tracks_.resize(static_cast<std::size_t>(track) + 1);
    auto entry = std::make_shared<TrackEntry>();
    entry->animation = animation;
    entry->trackIndex = track;
    entry->loop = loop;
    std::shared_ptr<TrackEntry>& slot = tracks_[static_cast<std::size_t>(track)];
    if (slot) {
        // Drops any older fade, so at most one outgoing entry is kept.
        slot->mixingFrom.reset();
        entry->mixingFrom = std::move(slot);
    }
    slot = entry;
    return entry;
}

void SpineAnimationState::Update(float dt) {
    for (const auto& entry : tracks_) {
        if (!entry) continue;
        entry->trackTime += dt * entry->timeScale;
        if (!entry->mixingFrom) continue;
        entry->mixingFrom->trackTime += dt * entry->mixingFrom->timeScale;
        // Fades run on unscaled time, so timeScale does not stretch them.
        entry->mixTime += dt;
        if (entry->mixTime >= entry->mixDuration) entry->mixingFrom.reset();
    }
}

void SpineAnimationState::Apply(Skeletal::Skeleton& skeleton) const {
    for (const auto& entry : tracks_) {
        if (!entry || !entry->animation) continue;
        float alpha = 1;
        if (const auto& from = entry->mixingFrom; from && entry->mixDuration > 0) {
            // The outgoing pose goes down in full and the incoming one over it: 0.1 into a 0.4
            // fade, alpha is 0.25.
            skeleton.ApplyAnimation(*from->animation, from->AnimationTime(), 1);
            alpha = std::clamp(entry->mixTime / entry->mixDuration, 0.0f, 1.0f);
        }
        skeleton.ApplyAnimation(*entry->animation, entry->AnimationTime(), alpha);
    }
}

}  // namespace Quillane::Player::Spine
