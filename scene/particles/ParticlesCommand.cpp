/*
 * Plays particle commands from a timeline. Register hooks a handler and a resource collector into
 * the scene; the handler calls Apply, which adds a timed event, and that event calls Start to
 * spawn the effect and attach it to a new scene object. CollectResources and Start name the bundle
 * by the same pair of path and atlas path, so the two must change together.
 */
#include "scene/particles/ParticlesCommand.h"

#include <memory>

#include "host/Handle.h"
#include "host/IdSource.h"
#include "scene/Scene2D.h"
#include "scene/TransformNodeInstance.h"
#include "scene/particles/ParticleBundleResource.h"
#include "scene/particles/ParticleRandom.h"
#include "scene/particles/ParticlesNodeInstance.h"

namespace Quillane::Player {

using ParticlesRecord = Commands::Scene2D::Particles;

void ParticlesCommand::Register(Scene2D& scene) {
    const Host::Handle<Scene2D> handle(scene);
    scene.SetCommandHandler(
        ParticlesRecord::StaticType(), CommandMatch::Exact,
        [handle](Timeline& timeline, const std::shared_ptr<Command>& command, IResourceGetter& resources) {
            // With a null handle the handler returns false and adds no event.
            Scene2D* target = handle.Get();
            return target &&
                   Apply(*target, timeline, static_cast<const ParticlesRecord&>(*command), resources);
        });
    scene.AddResourceCollector(&CollectResources);
}

void ParticlesCommand::CollectResources(const CommandList& commands, IResourceRegistry& registry) {
    for (const auto& command : commands) {
        if (const auto* particles = CommandAs<ParticlesRecord>(*command, CommandMatch::Exact))
            registry.Add<Particles::ParticleBundleResource>(particles->path, {particles->atlasPath});
    }
}

bool ParticlesCommand::Apply(Scene2D& scene, Timeline& timeline, const ParticlesRecord& command,
                             IResourceGetter& resources) {
    // The id is drawn here and not inside the event, so a repeated event carries the same id and
    // Start can recognise it.
    const std::string objectId = "particle_" + Host::IdSource::Current().NewId();
    // A copy: the step must not point into the command record.
    timeline.AddEvent(command.id, command.startTime,
                      [scene = Host::Handle<Scene2D>(scene), objectId, command = ParticlesRecord(command),
                       resources = &resources](float) {
                          // resources is captured by address and has to outlive the event.
                          if (Scene2D* target = scene.Get()) Start(*target, objectId, command, *resources);
                      });
    return true;
}

void ParticlesCommand::Start(Scene2D& scene, const std::string& objectId, const ParticlesRecord& command,
                             IResourceGetter& resources) {
    if (scene.FindObject(objectId)) return;
    const auto bundle =
        resources.Get<std::shared_ptr<Particles::ParticleBundle>>(command.path, {command.atlasPath});
    // Tested before the object is added, so a missing bundle leaves no object behind and a
    // repeated event can try again.
    if (!bundle) return;
    SceneObject* object = scene.AddObject(objectId);
    if (!object) return;
    Host::Transform* layer = object->Root().GetOrAdd(command.layer);
    if (!layer) return;
    std::unique_ptr<Particles::ParticleEffect> effect =
        bundle->Spawn(command.emitter, *layer, Particles::ParticleRandom::Current());
    if (!effect) return;
    effect->SetX(command.x);
    effect->SetY(command.y);
    effect->SetScale(command.scale);
    // The command's rotation is in degrees, the effect's in radians: 90 becomes about 1.5708.
    effect->SetRotation(command.rotation * 3.1415927f / 180);
    // Ownership of the effect passes to the node instance here, so the setters above have to come
    // first.
    Scene2DNodes::TransformNodeInstance::Attach(
        object->Root(),
        std::make_shared<Scene2DNodes::ParticlesNodeInstance>(objectId, std::move(effect), command.layer));
    scene.BringToFront(*object);
}

}  // namespace Quillane::Player
