#pragma once

#include "host/Vector.h"
#include "scene/particles/AtlasData.h"
#include "scene/particles/IParticleSprite.h"

namespace Quillane::Player::Particles {

// One atlas frame. The quad's centre lies w × (1 − anchor.x − pivot.x) right of the
// particle's position (and likewise up), so a frame is centred on its particle when
// anchor and pivot add up to 1.
class ParticleSprite final : public IParticleSprite {
public:
    ParticleSprite(const AtlasData::Frame& frame, Host::Vector2 anchor);

    Host::Vector4 GetSizeOffset() const override { return sizeOffset_; }
    Host::Vector4 GetFrameRect(float, bool& rotated) const override {
        rotated = rotated_;
        return frameRect_;
    }

private:
    Host::Vector4 sizeOffset_;
    Host::Vector4 frameRect_;
    bool rotated_;
};

}  // namespace Quillane::Player::Particles
