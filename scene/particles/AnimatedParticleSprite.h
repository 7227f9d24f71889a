#pragma once

#include <vector>

#include "host/Vector.h"
#include "scene/particles/AtlasData.h"
#include "scene/particles/IParticleSprite.h"
#include "scene/particles/ParticleSprite.h"

namespace Quillane::Player::Particles {

// A frame animation: the quad of its first frame, the picture of the frame at the age.
class AnimatedParticleSprite final : public IParticleSprite {
public:
    // frames is not empty; animationSpeed is seconds per frame (0 or less: the first
    // frame always).
    AnimatedParticleSprite(const std::vector<const AtlasData::Frame*>& frames, Host::Vector2 anchor,
                           float animationSpeed, bool loop);

    // The frame at that age: the last one once the animation ran out, unless it loops.
    int GetFrameIndex(float age) const;

    Host::Vector4 GetSizeOffset() const override { return frames_.front().GetSizeOffset(); }
    Host::Vector4 GetFrameRect(float age, bool& rotated) const override {
        return frames_[static_cast<std::size_t>(GetFrameIndex(age))].GetFrameRect(age, rotated);
    }

private:
    std::vector<ParticleSprite> frames_;
    float framesPerSecond_;
    bool loop_;
};

}  // namespace Quillane::Player::Particles
