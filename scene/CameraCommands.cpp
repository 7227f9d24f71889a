/*
 * Turns camera commands into timeline entries that place, blend, shake or tint when they run.
 * Install registers the handlers, which schedule closures holding the command and a scene handle.
 * Timed moves blend from scene.cameraTarget, which PlaceCamera updates and LerpCamera and the
 * shake leave alone, so neither a shake nor a half-finished move shifts the start of the next one.
 */
#include "scene/CameraCommands.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/Handle.h"
#include "scene/AnchorTarget.h"
#include "scene/Scene2D.h"
#include "scene/TimedSchedule.h"

namespace Quillane::Player {

namespace Cmd = Commands::Scene2D;

namespace {

using SceneHandle = Host::Handle<Scene2D>;

// Priorities: a camera on an object moves after the frame's object moves and follows
// (which use 0 and 1); the shake comes last, so no placement of the frame undoes it.
constexpr std::int32_t OnObjectPriority = 16;
constexpr std::int32_t ShakePriority = 17;

// The offset is measured from the canvas centre: were the canvas 1000 wide, an anchor at x 600
// would give 100.
Placement ResolveAnchor(const Scene2D& scene, std::string_view targetId, std::string_view anchorId) {
    const AnchorTarget target = AnchorTarget::Find(scene, targetId, anchorId);
    if (!target.object) return Placement{};
    const float halfW = static_cast<float>(Scene2D::CanvasWidth()) / 2;
    const float halfH = static_cast<float>(Scene2D::CanvasHeight()) / 2;
    // The zoom is the anchor's size relative to its layer: world scale 3 on a layer at 2 gives
    // 1.5. fabs keeps a mirrored object from giving a negative zoom. A layer scale of 0 gives no
    // finite zoom, which PlaceCamera and LerpCamera turn away.
    if (target.anchor)
        return {target.local.x - halfW, target.local.y - halfH,
                std::fabs(target.anchor->WorldScale() / target.layer->LossyScale().x)};
    const ObjectRootNode& root = target.object->Root();
    const Host::Vector3 p = root.GetPosition();
    return {p.x - halfW, p.y - halfH, root.GetScale()};
}

// A placement the camera cannot take (a zoom not above 0, a value that is not a number)
// is not kept as the camera target either: every timed move would start from it and
// do nothing.
void PlaceCamera(Scene2D& scene, const Placement& target) {
    if (!target.IsFinite() || !(target.scale > 0)) return;
    scene.SetCamera({target.x, target.y}, target.scale);
    scene.cameraTarget = target;
}

template <class F>
void WithScene(const SceneHandle& handle, F&& step) {
    // A timeline entry can outlive its scene; the handle then gives null and the step does
    // nothing.
    if (Scene2D* scene = handle.Get()) step(*scene);
}

template <class C, class F>
void On(Scene2D& scene, F schedule, CommandMatch match = CommandMatch::Exact) {
    scene.SetCommandHandler(
        C::StaticType(), match,
        [handle = SceneHandle(scene), schedule](Timeline& timeline, const std::shared_ptr<Command>& command,
                                                IResourceGetter&) {
            // Apply matched the class or, for a derived entry, a class derived from it.
            schedule(timeline, handle, std::static_pointer_cast<const C>(command));
            return true;
        });
}

// Both closures resolve the target when they run, not when the command is scheduled, so a move
// toward an object ends where that object is at that moment. Only place records the result as
// cameraTarget.
void ScheduleMove(Timeline& timeline, const SceneHandle& handle,
                  const std::shared_ptr<const Cmd::MoveCamera>& command, std::int32_t priority) {
    const auto place = [handle, command] {
        WithScene(handle, [&](Scene2D& scene) {
            PlaceCamera(scene, CameraCommands::ResolveTarget(scene, *command));
        });
    };
    // From the camera target, which holds still until the end; the target is taken anew.
    const auto step = [handle, command](float t) {
        WithScene(handle, [&](Scene2D& scene) {
            CameraCommands::LerpCamera(scene, scene.cameraTarget,
                                       CameraCommands::ResolveTarget(scene, *command), t);
        });
    };
    TimedSchedule::Timed(timeline, *command, command->time, command->easing, priority, place, step,
                         TimedSchedule::Ending::Settle);
}

bool Names(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Runs f on every scene layer the command names (a layer list may repeat a name).
template <class F>
void ForNamedLayers(Scene2D& scene, const std::vector<std::string>& names, F&& f) {
    // Looping over the layers, not the names, runs f once on a layer even if its name is repeated,
    // and a name without a layer has no effect.
    for (const auto& layer : scene.Layers())
        if (Names(names, layer->Name())) f(*layer);
}

// now sets the full tint and step goes part of the way by t. Both pass alpha 1, so the command
// supplies just rgb and saturation.
void ScheduleColour(Timeline& timeline, const SceneHandle& handle,
                    const std::shared_ptr<const Cmd::CameraColor>& command) {
    const auto now = [handle, command] {
        WithScene(handle, [&](Scene2D& scene) {
            ForNamedLayers(scene, command->layers, [&](SceneLayer& layer) {
                scene.TintLayer(layer, {command->r, command->g, command->b, 1}, command->saturation);
            });
        });
    };
    const auto step = [handle, command](float t) {
        WithScene(handle, [&](Scene2D& scene) {
            ForNamedLayers(scene, command->layers, [&](SceneLayer& layer) {
                scene.TintLayerStep(layer, {command->r, command->g, command->b, 1}, command->saturation, t);
            });
        });
    };
    TimedSchedule::Timed(timeline, *command, command->time, Easing::Linear, 0, now, step,
                         TimedSchedule::Ending::Settle);
}

}  // namespace

// The zoom runs evenly in log10, so equal times multiply it by equal factors, and k weighs the
// offset to match. From zoom 1 to 4 at t 0.5, z is 2, d is 2 and k is (4 - 2) / (4 - 1) = 2/3, so
// the offset is already two thirds of the way. At t 0, d equals z1 and k is 0; at t 1, d equals z0
// and k is 1.
void CameraCommands::LerpCamera(Scene2D& scene, const Placement& from, const Placement& to, float t) {
    const float z0 = from.scale;
    const float z1 = to.scale;
    if (!(z0 > 0) || !(z1 > 0) || !from.IsFinite() || !to.IsFinite()) return;
    CameraNode* camera = scene.GetCameraNode();
    if (!camera) return;
    float z = 0;
    float k = 0;
    // Nearly equal zooms take the linear path because z1 - z0 divides k below: equal zooms would
    // divide by zero and close ones would lose precision.
    if (std::fabs(z0 - z1) < 0.01f) {
        z = z0 + (z1 - z0) * t;
        k = t;
    } else {
        const float l0 = std::log10(z0);
        const float l1 = std::log10(z1);
        z = std::pow(10.0f, l0 + (l1 - l0) * t);
        const float d = std::pow(10.0f, l1 + (l0 - l1) * t);
        k = (z1 - d) / (z1 - z0);
    }
    const auto w = static_cast<float>(Scene2D::CanvasWidth());
    const auto h = static_cast<float>(Scene2D::CanvasHeight());
    // A layer point p lands at z * p plus this position, which brings the canvas centre plus the
    // offset to the canvas centre. With w 1000, z 2 and offset 100 the position is -500 - 200 =
    // -700, and point 600 lands at 1200 - 700 = 500.
    camera->SetPosition((1 - z) / 2 * w - z * (from.x + (to.x - from.x) * k),
                        (1 - z) / 2 * h - z * (from.y + (to.y - from.y) * k));
    camera->SetScale(z);
}

Placement CameraCommands::ResolveTarget(const Scene2D& scene, const Cmd::MoveCamera& command) {
    if (const auto* xy = CommandAs<Cmd::MoveCameraXY>(command, CommandMatch::Derived))
        return {xy->x, xy->y, xy->scale};
    // A MoveCameraIDS is one too; its own scale is not read.
    if (const auto* id = CommandAs<Cmd::MoveCameraID>(command, CommandMatch::Derived))
        return ResolveAnchor(scene, id->targetID, id->anchor);
    // A command of neither kind gets the default placement.
    return Placement{};
}

// random is shared by the shakes scheduled later, so overlapping shakes draw from one sequence.
void CameraCommands::Install(Scene2D& scene, std::shared_ptr<UniformRandom> random) {
    On<Cmd::MoveCameraXY>(scene, [](Timeline& timeline, const SceneHandle& handle,
                                    std::shared_ptr<const Cmd::MoveCameraXY> command) {
        ScheduleMove(timeline, handle, command, 0);
    });
    const auto onObject = [](Timeline& timeline, const SceneHandle& handle,
                             std::shared_ptr<const Cmd::MoveCameraID> command) {
        ScheduleMove(timeline, handle, command, OnObjectPriority);
    };
    // A MoveCameraIDS moves as the MoveCameraID it derives from; its scale is not read.
    On<Cmd::MoveCameraID>(scene, onObject, CommandMatch::Derived);
    On<Cmd::CameraFollow>(scene, [](Timeline& timeline, const SceneHandle& handle,
                                    std::shared_ptr<const Cmd::CameraFollow> command) {
        // The blend value is ignored: each run places the camera on the object anew. Going through
        // PlaceCamera also updates cameraTarget, so a timed move after the follow starts where the
        // follow left off.
        timeline.AddLerp(
            command->id, command->startTime, command->time,
            [handle, command](float) {
                WithScene(handle, [&](Scene2D& scene) {
                    PlaceCamera(scene, ResolveAnchor(scene, command->targetID, command->anchor));
                });
            },
            OnObjectPriority);
    });
    On<Cmd::ShakeCamera>(scene,
                         [random = std::move(random)](Timeline& timeline, const SceneHandle& handle,
                                                      std::shared_ptr<const Cmd::ShakeCamera> command) {
                             timeline.AddLerp(
                                 command->id, command->startTime, command->time,
                                 [handle, command, random](float t) {
                                     WithScene(handle, [&](Scene2D& scene) {
                                         CameraNode* camera = scene.GetCameraNode();
                                         if (!camera) return;
                                         // New offsets are drawn on every step and shrink with 1 -
                                         // t: a draw of 8 at t 0.75 becomes 2, and at t 1 the
                                         // shift is 0, which leaves the camera at its unshaken
                                         // place.
                                         const float dx = random->Spread(command->amountX);
                                         const float dy = random->Spread(command->amountY);
                                         camera->Shake(command->layers, (1 - t) * dx, (1 - t) * dy);
                                     });
                                 },
                                 ShakePriority);
                         });
    On<Cmd::CameraColor>(scene, [](Timeline& timeline, const SceneHandle& handle,
                                   std::shared_ptr<const Cmd::CameraColor> command) {
        ScheduleColour(timeline, handle, command);
    });
}

}  // namespace Quillane::Player
