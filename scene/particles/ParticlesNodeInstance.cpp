/*
 * Takes ownership of an effect and filters colour changes by layer name.
 */
#include "scene/particles/ParticlesNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

// effect must not be null, as the overrides use it unchecked; ParticlesNode::Create and
// ParticlesCommand::Start both test it first.
ParticlesNodeInstance::ParticlesNodeInstance(std::string_view id,
                                             std::unique_ptr<Particles::ParticleEffect> effect,
                                             std::string layer)
    : Node(id), effect_(std::move(effect)), layer_(std::move(layer)) {}

void ParticlesNodeInstance::SetColor(std::string_view layer, Host::Color colour, float saturation) {
    if (layer == layer_) effect_->SetColor(colour, saturation);
}

}  // namespace Quillane::Player::Scene2DNodes
