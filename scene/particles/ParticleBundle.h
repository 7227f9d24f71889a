#pragma once

#include <memory>
#include <string_view>

#include "host/Transform.h"
#include "host/graphics/Texture2D.h"
#include "scene/UniformRandom.h"
#include "scene/particles/AtlasData.h"
#include "scene/particles/BundleData.h"
#include "scene/particles/ParticleEffect.h"

namespace Quillane::Player::Particles {

// A loaded particle bundle: its records, its atlas and the atlas picture (owned). Every
// effect started from it shares all three.
class ParticleBundle {
public:
    ParticleBundle(std::shared_ptr<const BundleData> bundle, std::shared_ptr<const AtlasData> atlas,
                   std::shared_ptr<Host::Texture2D> texture);

    // A new effect of the first emitter of that name (ordinal comparison) under parent;
    // null when the bundle has none.
    std::unique_ptr<ParticleEffect> Spawn(std::string_view emitterName, Host::Transform& parent,
                                          UniformRandom& random) const;
    // Destroys the texture; effects still running draw nothing more of it.
    void Release();

    const std::shared_ptr<const BundleData>& Bundle() const { return bundle_; }
    const std::shared_ptr<const AtlasData>& Atlas() const { return atlas_; }
    const std::shared_ptr<Host::Texture2D>& Texture() const { return texture_; }

private:
    std::shared_ptr<const BundleData> bundle_;
    std::shared_ptr<const AtlasData> atlas_;
    std::shared_ptr<Host::Texture2D> texture_;
};

}  // namespace Quillane::Player::Particles
