/*
 * Turns object commands into timeline steps. Install binds a handler to each exact command class;
 * when a command is applied its handler only schedules, and the object changes later, when the
 * timeline runs the step. A step holds a scene handle and the shared command record, and goes
 * through WithObject to find its object anew. Placements and timed moves share the object's
 * moveOrigin: a placement writes it, and a timed move reads it as the start of its blend.
 */
#include "scene/ObjectCommands.h"

#include <memory>
#include <string_view>
#include <utility>

#include "host/Handle.h"
#include "scene/AnchorTarget.h"
#include "scene/MissingDescription.h"
#include "scene/Scene2D.h"
#include "scene/TimedSchedule.h"

namespace Quillane::Player {

namespace Cmd = Commands::Scene2D;

namespace {

using SceneHandle = Host::Handle<Scene2D>;

// The scales multiply: an object at scale 2 with an anchor at scale 0.5 gives 1. A missing object
// gives the default placement, so callers get no separate sign that nothing was found.
Placement ResolveAnchor(const Scene2D& scene, std::string_view targetId, std::string_view anchorId) {
    const AnchorTarget target = AnchorTarget::Find(scene, targetId, anchorId);
    if (!target.object) return Placement{};
    const ObjectRootNode& root = target.object->Root();
    if (target.anchor) return {target.local.x, target.local.y, root.GetScale() * target.anchor->GetScale()};
    const Host::Vector3 p = root.GetPosition();
    return {p.x, p.y, root.GetScale()};
}

// Writes the root and records the same placement as moveOrigin. Without that record the next timed
// move would start from an older place and the object would jump.
void Place(SceneObject& object, const Placement& target) {
    object.Root().SetPosition(target.x, target.y);
    object.Root().SetScale(target.scale);
    object.moveOrigin = target;
}

// Runs the step on the object the command names, while the scene and the object exist.
template <class C, class F>
void WithObject(const SceneHandle& handle, const C& command, F&& step) {
    // The handle is read on each run, because the scene may have gone between scheduling and
    // running.
    Scene2D* scene = handle.Get();
    if (!scene) return;
    if (SceneObject* object = scene->FindObject(command.objectID)) step(*scene, *object);
}

// A handler for the exact command class C (the scene takes none by a base class); schedule (timeline, scene,
// command, resources) puts its steps on the timeline. The steps share the command record and read its values
// when they run.
template <class C, class F>
void On(Scene2D& scene, F schedule) {
    // The handler captures the handle and the schedule by value, so nothing in it refers to locals
    // of Install.
    scene.SetCommandHandler(
        C::StaticType(), CommandMatch::Exact,
        [handle = SceneHandle(scene), schedule](Timeline& timeline, const std::shared_ptr<Command>& command,
                                                IResourceGetter& resources) {
            // Apply matched the exact class.
            schedule(timeline, handle, std::static_pointer_cast<const C>(command), resources);
            // True means that the steps were scheduled. It says nothing of whether the object
            // exists, which is known only when a step runs.
            return true;
        });
}

// Puts an object into its starting state, whether it is new or was used before. Whatever an
// earlier use left (transform, move origin, variables, tint, tap target) is reset here, so a new
// per-object setting usually needs a reset here as well.
void Add(Scene2D& scene, SceneObject& object, IResourceGetter& resources, const Cmd::AddObject& command) {
    std::shared_ptr<Scene2DNodes::NodeDescription> description = scene.FindDescription(command.descriptionID);
    if (!description) description = std::make_shared<Scene2DNodes::MissingDescription>(command.descriptionID);
    // Compares the records by address, not by content. The same record keeps the built tree;
    // another one destroys the tree before the description is replaced. An unknown id gets a new
    // placeholder on each call, so adding it again always destroys the old tree.
    if (description != object.description) {
        object.Destroy();
        object.description = std::move(description);
    }
    object.SetShown(true);
    object.Root().ResetTransform();
    // Goes back together with the root's transform; otherwise a timed move after the add would
    // start where the previous use ended.
    object.moveOrigin = Placement{};
    scene.BringToFront(object);
    // Emptied before the build, so that the tree is not built with choices from an earlier use.
    object.variables.clear();
    scene.BuildObject(resources, object, object.description, object.variables);
    scene.TintObject(object, Host::Color::White(), 1.0f);
    object.Root().SetVariables(object.variables);
    // With an empty nextId the object takes no taps until SetObjectClickable gives it one.
    object.nextId.clear();
}

// Merges the command's pairs into the object's table, hands the table to the root, then rebuilds
// the object from it. The rebuild comes last, since it has to see the merged values.
void SetVariables(Scene2D& scene, SceneObject& object, IResourceGetter& resources,
                  const Cmd::SetObjectVars& command) {
    // A name already present is overwritten and the others stay: a=1, b=2 with a command of b=3
    // gives a=1, b=3.
    for (const auto& [name, value] : command.variables) object.variables[name] = value;
    // The merged table, as the state's preload saw it: the command's pairs alone would
    // drop the choices earlier commands made.
    object.Root().SetVariables(object.variables);
    scene.RebuildObject(resources, object);
}

// Gives the timeline two forms of the move. The first jumps to the target and records it as the
// origin; the second only blends and leaves moveOrigin alone, so that all its steps start from the
// same place.
void ScheduleMove(Timeline& timeline, const SceneHandle& handle,
                  const std::shared_ptr<const Cmd::MoveObject>& command) {
    const auto place = [handle, command] {
        WithObject(handle, *command, [&](Scene2D& scene, SceneObject& object) {
            const Placement target = ObjectCommands::ResolveTarget(scene, *command);
            if (target.IsFinite()) Place(object, target);
        });
    };
    // The target is taken anew on every step, so a moving target is tracked.
    const auto move = [handle, command](float t) {
        WithObject(handle, *command, [&](Scene2D& scene, SceneObject& object) {
            const Placement target = ObjectCommands::ResolveTarget(scene, *command);
            // Read when the step runs, not when it is scheduled, so a placement made in between
            // counts as the start.
            const Placement from = object.moveOrigin;
            if (!target.IsFinite()) return;
            // A straight blend: from x 100 to 300 at t = 0.25 gives 150, and scale 1 to 2 gives
            // 1.25. The easing goes to the schedule below and is not applied here.
            object.Root().SetPosition(from.x + (target.x - from.x) * t, from.y + (target.y - from.y) * t);
            object.Root().SetScale(from.scale + (target.scale - from.scale) * t);
        });
    };
    TimedSchedule::Timed(timeline, *command, command->time, command->easing, 0, place, move,
                         TimedSchedule::Ending::Settle);
}

void ScheduleColour(Timeline& timeline, const SceneHandle& handle,
                    const std::shared_ptr<const Cmd::SetObjectColor>& command) {
    const auto now = [handle, command] {
        WithObject(handle, *command, [&](Scene2D& scene, SceneObject& object) {
            // Alpha is fixed at 1; the command supplies only red, green, blue and saturation.
            scene.TintObject(object, {command->r, command->g, command->b, 1}, command->saturation);
        });
    };
    // Hands t on with the full target colour; the blending itself is left to the scene.
    const auto step = [handle, command](float t) {
        WithObject(handle, *command, [&](Scene2D& scene, SceneObject& object) {
            scene.TintObjectStep(object, {command->r, command->g, command->b, 1}, command->saturation, t);
        });
    };
    TimedSchedule::Timed(timeline, *command, command->time, Easing::Linear, 0, now, step,
                         TimedSchedule::Ending::Settle);
}

void ScheduleAnimate(Timeline& timeline, const SceneHandle& handle,
                     const std::shared_ptr<const Cmd::AnimateObject>& command) {
    // The untimed form passes -1 where the stepped form passes its progress t.
    const auto now = [handle, command] {
        WithObject(handle, *command,
                   [&](Scene2D&, SceneObject& object) { object.Root().Animate(command->animation, -1); });
    };
    const auto step = [handle, command](float t) {
        WithObject(handle, *command,
                   [&](Scene2D&, SceneObject& object) { object.Root().Animate(command->animation, t); });
    };
    TimedSchedule::Timed(timeline, *command, command->time, Easing::Linear, 0, now, step,
                         TimedSchedule::Ending::None);
}

// An event at the command's start that runs step (scene, object) on the object it names.
template <class C, class F>
void AtStart(Timeline& timeline, const SceneHandle& handle, const std::shared_ptr<const C>& command, F step) {
    // Because the step runs inside WithObject, it may take the scene and the object as present and
    // needs no checks of its own.
    TimedSchedule::Now(timeline, *command, [handle, command, step] { WithObject(handle, *command, step); });
}

}  // namespace

// Tells the kinds of move apart when a step runs. Classes derived from the two kinds match as
// well; any other move falls through to the default placement.
Placement ObjectCommands::ResolveTarget(const Scene2D& scene, const Cmd::MoveObject& command) {
    if (const auto* xy = CommandAs<Cmd::MoveObjectXY>(command, CommandMatch::Derived))
        return {xy->x, xy->y, xy->scale};
    if (const auto* id = CommandAs<Cmd::MoveObjectID>(command, CommandMatch::Derived))
        return ResolveAnchor(scene, id->targetID, id->anchor);
    return Placement{};
}

// Each handler serves one exact class, so a command class derived from one of these needs its own
// registration.
void ObjectCommands::Install(Scene2D& scene) {
    On<Cmd::AddObject>(scene, [](Timeline& timeline, const SceneHandle& handle,
                                 std::shared_ptr<const Cmd::AddObject> command, IResourceGetter& resources) {
        // A state's timeline plays only while its resources are the engine's, so the set
        // outlives every step that runs.
        AtStart(timeline, handle, command, [command, &resources](Scene2D& scene, SceneObject& object) {
            Add(scene, object, resources, *command);
        });
    });
    On<Cmd::SetObjectVars>(
        scene, [](Timeline& timeline, const SceneHandle& handle,
                  std::shared_ptr<const Cmd::SetObjectVars> command, IResourceGetter& resources) {
            // The resources are captured by reference here too, under the same lifetime rule as
            // for AddObject.
            AtStart(timeline, handle, command, [command, &resources](Scene2D& scene, SceneObject& object) {
                SetVariables(scene, object, resources, *command);
            });
        });
    On<Cmd::RemoveObject>(scene, [](Timeline& timeline, const SceneHandle& handle,
                                    std::shared_ptr<const Cmd::RemoveObject> command, IResourceGetter&) {
        // Removing only hides the root. The tree, description and variables stay, so a later
        // AddObject with the same description record can use the tree again.
        AtStart(timeline, handle, command, [](Scene2D&, SceneObject& object) { object.Root().Show(false); });
    });
    const auto move = [](Timeline& timeline, const SceneHandle& handle,
                         std::shared_ptr<const Cmd::MoveObject> command,
                         IResourceGetter&) { ScheduleMove(timeline, handle, command); };
    // One lambda serves both kinds through their common base; ResolveTarget picks the kind later.
    On<Cmd::MoveObjectXY>(scene, move);
    On<Cmd::MoveObjectID>(scene, move);
    On<Cmd::FollowObject>(scene, [](Timeline& timeline, const SceneHandle& handle,
                                    std::shared_ptr<const Cmd::FollowObject> command, IResourceGetter&) {
        // Priority 1: after the frame's ordinary moves, so the follower sees where its
        // target is now. Every step places it, whatever t.
        timeline.AddLerp(
            command->id, command->startTime, command->time,
            [handle, command](float) {
                WithObject(handle, *command, [&](Scene2D& scene, SceneObject& object) {
                    const Placement target = ResolveAnchor(scene, command->targetID, command->anchor);
                    // Place also records the origin, so a timed move after the follow starts where
                    // following left the object.
                    if (target.IsFinite()) Place(object, target);
                });
            },
            1);
    });
    On<Cmd::FlipObject>(scene, [](Timeline& timeline, const SceneHandle& handle,
                                  std::shared_ptr<const Cmd::FlipObject> command, IResourceGetter&) {
        // A toggle, not a set value: two flips cancel out.
        AtStart(timeline, handle, command,
                [](Scene2D&, SceneObject& object) { object.Root().SetFlip(!object.Root().GetFlip()); });
    });
    On<Cmd::PushObjectFront>(
        scene, [](Timeline& timeline, const SceneHandle& handle,
                  std::shared_ptr<const Cmd::PushObjectFront> command, IResourceGetter&) {
            AtStart(timeline, handle, command,
                    [](Scene2D& scene, SceneObject& object) { scene.BringToFront(object); });
        });
    On<Cmd::SetObjectColor>(scene, [](Timeline& timeline, const SceneHandle& handle,
                                      std::shared_ptr<const Cmd::SetObjectColor> command,
                                      IResourceGetter&) { ScheduleColour(timeline, handle, command); });
    On<Cmd::AnimateObject>(scene, [](Timeline& timeline, const SceneHandle& handle,
                                     std::shared_ptr<const Cmd::AnimateObject> command,
                                     IResourceGetter&) { ScheduleAnimate(timeline, handle, command); });
    On<Cmd::SetObjectClickable>(
        scene, [](Timeline& timeline, const SceneHandle& handle,
                  std::shared_ptr<const Cmd::SetObjectClickable> command, IResourceGetter&) {
            // The tap that uses nextId also clears it, so each command arms the object for one
            // jump. An empty nextID makes the object unclickable.
            AtStart(timeline, handle, command,
                    [command](Scene2D&, SceneObject& object) { object.nextId = command->nextID; });
        });
}

}  // namespace Quillane::Player
