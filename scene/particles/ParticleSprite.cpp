/*
 * Turns one atlas frame into the half size and centre offset that the renderer scales and turns
 * per particle.
 */
#include "scene/particles/ParticleSprite.h"

namespace Quillane::Player::Particles {

ParticleSprite::ParticleSprite(const AtlasData::Frame& frame, Host::Vector2 anchor)
    : frameRect_{frame.frame.w, frame.frame.h, frame.frame.x, frame.frame.y}, rotated_(frame.rotated) {
    const float w = frame.spriteSourceSize.w;
    const float h = frame.spriteSourceSize.h;
    // With w 40, anchor.x 0.5 and pivot.x 0.25, offX is 10 and the stored offset 20 - 10 = 10.
    const float offX = w * (anchor.x + frame.pivot.x - 0.5f);
    const float offY = h * (anchor.y + frame.pivot.y - 0.5f);
    sizeOffset_ = {w / 2, h / 2, w / 2 - offX, h / 2 - offY};
}

}  // namespace Quillane::Player::Particles
