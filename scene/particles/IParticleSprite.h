#pragma once

#include "host/Vector.h"

namespace Quillane::Player::Particles {

// What a particle shows: one atlas frame, or the frame of an animation at an age.
class IParticleSprite {
public:
    virtual ~IParticleSprite() = default;
    // (half width, half height, centre x, centre y): the quad's half size and its centre
    // relative to the particle's position.
    virtual Host::Vector4 GetSizeOffset() const = 0;
    // (w, h, x, y) of the frame shown at that age, in atlas pixels (y from the top), and
    // whether the atlas holds it turned by a quarter.
    virtual Host::Vector4 GetFrameRect(float age, bool& rotated) const = 0;

protected:
    IParticleSprite() = default;
    IParticleSprite(const IParticleSprite&) = default;
    IParticleSprite& operator=(const IParticleSprite&) = default;
};

}  // namespace Quillane::Player::Particles
