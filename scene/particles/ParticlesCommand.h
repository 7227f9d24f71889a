#pragma once

#include <string>

#include "resources/IResourceGetter.h"
#include "resources/IResourceRegistry.h"
#include "runtime/Module.h"
#include "runtime/Timeline.h"
#include "runtime/commands/Scene2DCommands.h"

namespace Quillane::Player {

class Scene2D;

// The scene's Particles command: an emitter of a bundle started on a scene layer, as an
// object of its own outside the state's prepared objects. The object lives until the
// next state that does not add it.
class ParticlesCommand {
public:
    // The command's step and the collecting of its files, on this scene.
    static void Register(Scene2D& scene);

    // Registers the bundle of every Particles command.
    static void CollectResources(const CommandList& commands, IResourceRegistry& registry);
    // An event at the command's start that starts the effect as a new object "particle_"
    // + a fresh id.
    static bool Apply(Scene2D& scene, Timeline& timeline, const Commands::Scene2D::Particles& command,
                      IResourceGetter& resources);
    // The step itself; nothing when the object exists already (a repeated event), and no
    // effect without the bundle, the layer or the emitter.
    static void Start(Scene2D& scene, const std::string& objectId,
                      const Commands::Scene2D::Particles& command, IResourceGetter& resources);
};

}  // namespace Quillane::Player
