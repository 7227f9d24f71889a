#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "scene/skeleton/Skeleton.h"
#include "scene/spine/TrackEntry.h"

namespace Quillane::Player::Spine {

// Tracks of animations over a skeleton, applied lowest track first; a new entry on a
// busy track fades in linearly over the old one during its mix duration.
class SpineAnimationState {
public:
    explicit SpineAnimationState(std::shared_ptr<const Skeletal::SkeletonData> data)
        : data_(std::move(data)) {}

    // Raises std::invalid_argument for an animation the data lacks or a negative track.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    void ClearTracks() { tracks_.clear(); }
    // By track index; a track never used or cleared holds none.
    const std::vector<std::shared_ptr<TrackEntry>>& Tracks() const { return tracks_; }

    void Update(float dt);
    void Apply(Skeletal::Skeleton& skeleton) const;

private:
    std::shared_ptr<const Skeletal::SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
};

}  // namespace Quillane::Player::Spine
