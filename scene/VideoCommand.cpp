/*
 * Turns Video commands into scene objects in stages. Register installs a handler and a collector
 * on the scene; the collector names the files, the handler has Apply put an event on the timeline,
 * and that event calls Play, which builds the object through a VideoNode description.
 */
#include "scene/VideoCommand.h"

#include <memory>

#include "host/Handle.h"
#include "host/IdSource.h"
#include "resources/VideoResource.h"
#include "scene/Scene2D.h"
#include "scene/VideoNode.h"

namespace Quillane::Player {

using Commands::Scene2D::Video;

void VideoCommand::Register(Scene2D& scene) {
    // The handler holds a handle, not a reference, so it can tell that the scene is gone and then
    // returns false. The static_cast below relies on the exact type match asked for here.
    const Host::Handle<Scene2D> handle(scene);
    scene.SetCommandHandler(
        Video::StaticType(), CommandMatch::Exact,
        [handle](Timeline& timeline, const std::shared_ptr<Command>& command, IResourceGetter& resources) {
            Scene2D* target = handle.Get();
            return target && Apply(*target, timeline, static_cast<const Video&>(*command), resources);
        });
    scene.AddResourceCollector(&CollectResources);
}

void VideoCommand::CollectResources(const CommandList& commands, IResourceRegistry& registry) {
    for (const auto& command : commands) {
        const auto* video = CommandAs<Video>(*command, CommandMatch::Exact);
        if (video && !video->path.empty()) registry.Add<VideoResource>(video->path, {});
    }
}

bool VideoCommand::Apply(Scene2D& scene, Timeline& timeline, const Video& command,
                         IResourceGetter& resources) {
    // Values are copied: the step must not point into the command record.
    const std::string objectId = "video_" + Host::IdSource::Current().NewId();
    // The id is drawn once, outside the event, so a repeated event finds its own object and Play
    // stops. The getter is captured by address and must outlive the event.
    timeline.AddEvent(command.id, command.startTime,
                      [scene = Host::Handle<Scene2D>(scene), objectId, path = command.path,
                       layer = command.layer, resources = &resources](float) {
                          if (Scene2D* target = scene.Get()) Play(*target, objectId, path, layer, *resources);
                      });
    return true;
}

void VideoCommand::Play(Scene2D& scene, const std::string& objectId, const std::string& path,
                        const std::string& layer, IResourceGetter& resources) {
    if (scene.FindObject(objectId)) return;
    SceneObject* object = scene.AddObject(objectId);
    if (!object || !object->Root().GetOrAdd(layer)) return;
    auto description = std::make_shared<Scene2DNodes::VideoNode::Description>();
    description->path = path;
    description->layer = layer;
    description->loop = false;
    description->x = static_cast<float>(Scene2D::CanvasWidth() / 2);
    description->y = 0;
    // Zero width makes PlaceQuad derive it from the video and centre it on x. On a 1920 by 1080
    // canvas, a 1280 by 720 video gets x = 960, then width 1920 and left edge 0.
    description->w = 0;
    description->h = static_cast<float>(Scene2D::CanvasHeight());
    scene.BuildObject(resources, *object, description, VariableTable());
    scene.BringToFront(*object);
}

}  // namespace Quillane::Player
