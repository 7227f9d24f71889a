/*
 * Keeps what a loaded bundle's effects share and starts effects from it by emitter name. Spawn
 * goes through the emitters in order and passes the match on by its id, along with the shared
 * records, atlas and texture.
 */
#include "scene/particles/ParticleBundle.h"

#include <utility>

#include "resources/TextureResource.h"

namespace Quillane::Player::Particles {

ParticleBundle::ParticleBundle(std::shared_ptr<const BundleData> bundle,
                               std::shared_ptr<const AtlasData> atlas,
                               std::shared_ptr<Host::Texture2D> texture)
    : bundle_(std::move(bundle)), atlas_(std::move(atlas)), texture_(std::move(texture)) {}

std::unique_ptr<ParticleEffect> ParticleBundle::Spawn(std::string_view emitterName, Host::Transform& parent,
                                                      UniformRandom& random) const {
    for (const BundleData::Emitter& emitter : bundle_->emitters) {
        if (emitter.name == emitterName)
            return std::make_unique<ParticleEffect>(emitter.id, bundle_, atlas_, texture_, parent, random);
    }
    return nullptr;
}

// The reset makes a second call do nothing; effects spawned afterwards are given a null texture.
void ParticleBundle::Release() {
    if (texture_) TextureResource::DestroyTexture(texture_);
    texture_.reset();
}

}  // namespace Quillane::Player::Particles
