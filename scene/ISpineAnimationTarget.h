#pragma once

#include <cstdint>
#include <string_view>

namespace Quillane::Player::Scene2DNodes {

// A skeleton node that plays named animations on tracks; the animation node starts them.
class ISpineAnimationTarget {
public:
    virtual ~ISpineAnimationTarget() = default;
    // weight is the track weight (accepted, not applied); mix the cross-fade in seconds.
    virtual void PlayAnimation(std::string_view animation, std::int32_t track, float weight, float speed,
                               float mix, bool loop) = 0;

protected:
    ISpineAnimationTarget() = default;
    ISpineAnimationTarget(const ISpineAnimationTarget&) = default;
    ISpineAnimationTarget& operator=(const ISpineAnimationTarget&) = default;
};

}  // namespace Quillane::Player::Scene2DNodes
