/*
 * Describes a particle node as a record and builds it in two phases. Preload registers the bundle
 * by path and atlas path; Create later asks for it by the same pair, spawns the named emitter on
 * its layer and hands the effect to a ParticlesNodeInstance attached to the parent. A step of
 * Create that yields null ends it with null, before anything is attached.
 */
#include "scene/particles/ParticlesNode.h"

#include "resources/binary/RecordDeclaration.h"
#include "scene/TransformNodeInstance.h"
#include "scene/particles/ParticleBundleResource.h"
#include "scene/particles/ParticleRandom.h"
#include "scene/particles/ParticlesNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {

using Particles::ParticleBundle;
using Particles::ParticleBundleResource;

// Built on the first call and kept in a function-local static, so later calls return the same
// object.
const TypeInfo& ParticlesNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.ParticlesNode+Description")
                                     .Field<&Description::path>("path")
                                     .Field<&Description::atlasPath>("atlasPath")
                                     .Field<&Description::emitter>("emitter")
                                     .Field<&Description::layer>("layer")
                                     .Field<&Description::x>("x")
                                     .Field<&Description::y>("y")
                                     .Field<&Description::scale>("scale")
                                     .Field<&Description::rotation>("rotation")
                                     .Build();
    return type;
}

// A particle node is a leaf: its description has no nested nodes to visit.
DescriptionSpan ParticlesNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void ParticlesNode::Preload(IResourceRegistry& registry, const NodeDescription& description) {
    // A description of another kind gives null here and registers nothing.
    const auto* particles = dynamic_cast<const Description*>(&description);
    if (particles && !particles->path.empty())
        registry.Add<ParticleBundleResource>(particles->path, {particles->atlasPath});
}

Node* ParticlesNode::Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                            TransformNodeInstance& parent) {
    const auto* particles = dynamic_cast<const Description*>(description.get());
    if (!particles) return nullptr;
    // The layer is resolved first because Spawn takes it by reference.
    Host::Transform* layer = parent.GetOrAdd(particles->layer);
    if (!layer) return nullptr;
    const auto bundle =
        resources.Get<std::shared_ptr<ParticleBundle>>(particles->path, {particles->atlasPath});
    if (!bundle) return nullptr;
    std::unique_ptr<Particles::ParticleEffect> effect =
        bundle->Spawn(particles->emitter, *layer, Particles::ParticleRandom::Current());
    if (!effect) return nullptr;
    effect->SetName(particles->id);
    effect->SetX(particles->x);
    effect->SetY(particles->y);
    effect->SetScale(particles->scale);
    // Already in radians, so it is passed on unconverted, unlike the rotation in
    // ParticlesCommand::Start.
    effect->SetRotation(particles->rotation);
    // The layer name goes along because SetColor compares against it.
    return TransformNodeInstance::Attach(
        parent, std::make_shared<ParticlesNodeInstance>(particles->id, std::move(effect), particles->layer));
}

}  // namespace Quillane::Player::Scene2DNodes
