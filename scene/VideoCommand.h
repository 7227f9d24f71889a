#pragma once

#include <string>

#include "resources/IResourceGetter.h"
#include "resources/IResourceRegistry.h"
#include "runtime/Module.h"
#include "runtime/Timeline.h"
#include "runtime/commands/Scene2DCommands.h"

namespace Quillane::Player {

class Scene2D;

// The scene's Video command: a video on a scene layer, as an object of its own outside
// the state's prepared objects, centred and as high as the canvas. The object lives
// until the next state that does not add it.
class VideoCommand {
public:
    // The command's step and the collecting of its files, on this scene.
    static void Register(Scene2D& scene);

    // Registers the video file of every Video command.
    static void CollectResources(const CommandList& commands, IResourceRegistry& registry);
    // An event at the command's start that plays the video as the object objectId.
    static bool Apply(Scene2D& scene, Timeline& timeline, const Commands::Scene2D::Video& command,
                      IResourceGetter& resources);
    // The step itself; nothing when the object exists already (a repeated event) or the
    // scene has no objects map or no such layer.
    static void Play(Scene2D& scene, const std::string& objectId, const std::string& path,
                     const std::string& layer, IResourceGetter& resources);
};

}  // namespace Quillane::Player
