#include "scene/particles/AnimatedParticleSprite.h"

#include <cmath>

namespace Quillane::Player::Particles {

AnimatedParticleSprite::AnimatedParticleSprite(const std::vector<const AtlasData::Frame*>& frames,
                                               Host::Vector2 anchor, float animationSpeed, bool loop)
    : framesPerSecond_(animationSpeed > 0 ? 1 / animationSpeed : 0), loop_(loop) {
    frames_.reserve(frames.size());
    for (const AtlasData::Frame* frame : frames) frames_.emplace_back(*frame, anchor);
}

int AnimatedParticleSprite::GetFrameIndex(float age) const {
    const auto count = static_cast<int>(frames_.size());
    // Truncated toward zero; a product past the frame count (or not finite) never reaches
    // an integer conversion that could overflow.
    const float position = std::trunc(framesPerSecond_ * age);
    if (position >= 0 && position < static_cast<float>(count)) return static_cast<int>(position);
    if (!loop_ || !std::isfinite(position) || position < 0) return position < 0 ? 0 : count - 1;
    return static_cast<int>(std::fmod(position, static_cast<float>(count)));
}

}  // namespace Quillane::Player::Particles
