/*
 * Schedules an object's entrance or exit by one of three routes, chosen when the command is
 * applied: a plain switch for very short times, steps on the root for the transform kinds, and an
 * imposter with a material for the rest. Progress is reversed for an exit, so the effects
 * themselves only go between hidden at 0 and shown at 1. Events at the start and end set
 * visibility and own the imposter, while a lerp between them drives the effect. Each step looks
 * its object up again and does nothing when it is gone.
 */
#include "scene/ObjectTransitions.h"

#include <cmath>
#include <utility>

#include "host/graphics/Graphics.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/Scene2D.h"
#include "scene/TransitionImposter.h"

namespace Quillane::Player {

namespace Cmd = Commands::Scene2D;
using Type = Cmd::ObjectTransition::Type;

namespace {

using SceneHandle = Host::Handle<Scene2D>;

// Chooses the route. A kind added to TransformStep must be listed here too, or it is sent to the
// shader route.
bool IsTransformKind(Type type) {
    return type == Type::Flip || type == Type::PopBottom || type == Type::PopLeft || type == Type::PopRight;
}

// The material of a shader kind: its own shader where we have it, else the fade.
std::shared_ptr<Host::Material> MaterialFor(ObjectTransitions& transitions, Type type) {
    std::shared_ptr<Host::Material> material;
    if (type == Type::Blur) material = transitions.CreateMaterial("ObjectTransition/Blur");
    if (type == Type::WipeBottom || type == Type::WipeLeft || type == Type::WipeRight) {
        material = transitions.CreateMaterial("ObjectTransition/Wipe");
        // The direction is (1, 0) for WipeLeft, (-1, 0) for WipeRight and (0, 1) for WipeBottom.
        const float x = type == Type::WipeLeft ? 1.0f : type == Type::WipeRight ? -1.0f : 0.0f;
        if (material) material->SetVector("_direction", {x, type == Type::WipeBottom ? 1.0f : 0.0f, 0, 0});
    }
    // Reached by the remaining kinds and by a kind whose own shader is missing. The result can
    // still be null, so the caller has to check it.
    if (!material) material = transitions.CreateMaterial("ObjectTransition/Fade");
    return material;
}

void TransformStep(const Scene2D& scene, SceneObject& object, Type type, float p) {
    ObjectRootNode& root = object.Root();
    switch (type) {
        case Type::Flip: ObjectTransitions::Flip(object, p); break;
        case Type::PopBottom: ObjectTransitions::PopObject(scene, object, {0, p - 1}, {0, 0}); break;
        case Type::PopLeft: ObjectTransitions::PopObject(scene, object, {p - 1, 0}, {root.GetX(), 0}); break;
        case Type::PopRight:
            // The margin is the distance from the object's x to the right edge of the canvas: 280
            // for x 1000 on a canvas 1280 wide.
            ObjectTransitions::PopObject(scene, object, {1 - p, 0},
                                         {static_cast<float>(Scene2D::CanvasWidth()) - root.GetX(), 0});
            break;
        default: break;
    }
}

}  // namespace

std::shared_ptr<Host::Material> ObjectTransitions::CreateMaterial(const std::string& shaderName) {
    auto found = shaders_.find(shaderName);
    if (found == shaders_.end()) {
        Host::Graphics* graphics = Host::Graphics::Current();
        found = shaders_.emplace(shaderName, graphics ? graphics->Shaders().Find(shaderName) : nullptr).first;
    }
    // Every call makes a new material on the shared shader, so a property set for one transition
    // does not reach another.
    return found->second ? std::make_shared<Host::Material>(found->second) : nullptr;
}

void ObjectTransitions::Flip(SceneObject& object, float p) {
    ObjectRootNode& root = object.Root();
    // A sine ease of the width: p = 0 gives 0, 0.5 gives about 0.71 and 1 gives 1. The extra y
    // scale is kept as it is.
    root.SetExtraScale(std::sin(std::fabs(p) * 3.1415927f * 0.5f), root.GetExtraScale().y);
}

void ObjectTransitions::PopObject(const Scene2D& scene, SceneObject& object, Host::Vector2 direction,
                                  Host::Vector2 margin) {
    ObjectRootNode& root = object.Root();
    Host::Bounds box;
    root.GetBounds(box);
    const Host::Camera* camera = scene.MainCamera();
    // Without a camera the size is 0, which makes the factor below 0 instead of dividing by it;
    // only the margin then moves the object.
    const float size = camera ? camera->OrthographicSize() : 0;
    // Canvas units per world unit.
    const float a = size > 0 ? static_cast<float>(Scene2D::CanvasHeight()) / (2 * size) : 0;
    const Host::Vector3 s = box.Size();
    // On a canvas 720 high with an orthographic size of 5 the factor is 72, so a box 2 wide counts
    // as 144. With margin 100 and direction -1 the offset is -244; at p = 1 the direction is 0 and
    // the offset ends at 0. Only the box's size is used, so the offset of the previous step does
    // not feed back.
    root.SetOffset(direction.x * (margin.x + a * s.x), direction.y * (margin.y + a * s.y));
}

void ObjectTransitions::Install(Scene2D& scene) {
    // Owned by the handler through the capture, so the shader cache lasts as long as the handler
    // does.
    auto transitions = std::make_shared<ObjectTransitions>();
    scene.SetCommandHandler(
        Cmd::ObjectTransition::StaticType(), CommandMatch::Exact,
        [handle = SceneHandle(scene), transitions](Timeline& timeline, const std::shared_ptr<Command>& c,
                                                   IResourceGetter&) {
            const auto command = std::static_pointer_cast<const Cmd::ObjectTransition>(c);
            const Type type = command->type;
            const bool out = command->outTransition;
            const auto withObject = [handle, command](auto&& step) {
                Scene2D* scene = handle.Get();
                SceneObject* object = scene ? scene->FindObject(command->objectID) : nullptr;
                if (object) step(*scene, *object);
            };
            // For an exit t = 0.25 becomes 0.75: the effect runs from shown to hidden.
            const auto progress = [out](float t) { return out ? 1 - t : t; };

            // Too short to animate, so a single event switches visibility and no lerp is added.
            if (command->time < 0.001f) {
                timeline.AddEvent(command->id, command->startTime, [withObject, out](float) {
                    withObject([out](Scene2D&, SceneObject& o) { o.SetShown(!out); });
                });
                return true;
            }
            if (IsTransformKind(type)) {
                // An entering object may still be hidden, and a hidden one would move unseen.
                timeline.AddEvent(command->id, command->startTime, [withObject](float) {
                    withObject([](Scene2D&, SceneObject& o) { o.SetShown(true); });
                });
                timeline.AddLerp(
                    command->id, command->startTime, command->time,
                    [withObject, type, progress](float t) {
                        withObject([&](Scene2D& scene, SceneObject& o) {
                            TransformStep(scene, o, type, progress(t));
                        });
                    },
                    0);
                // Only an exit needs an event at the end; an entrance finishes with the object
                // already shown.
                if (out)
                    timeline.AddEvent(command->id, command->startTime + command->time, [withObject](float) {
                        withObject([](Scene2D&, SceneObject& o) { o.SetShown(false); });
                    });
                return true;
            }
            std::shared_ptr<Host::Material> material = MaterialFor(*transitions, type);
            timeline.AddEvent(command->id, command->startTime, [withObject, material, command](float) {
                withObject([&](Scene2D& scene, SceneObject& o) {
                    // An earlier transition may have left its imposter; it is destroyed before
                    // another takes its place.
                    if (o.imposter) o.imposter->Destroy();
                    o.imposter.reset();
                    Host::Camera* camera = scene.ImposterRenderCamera();
                    // Shown while the imposter is made from it and hidden straight after, so that
                    // the object and its imposter do not appear together.
                    o.SetShown(true);
                    if (material && camera)
                        o.imposter =
                            std::make_unique<TransitionImposter>(command->objectID, o, *material, *camera);
                    o.SetShown(false);
                });
            });
            timeline.AddLerp(
                command->id, command->startTime, command->time,
                [withObject, progress](float t) {
                    withObject([&](Scene2D&, SceneObject& o) {
                        // Null when there is no imposter or it is of another kind; the step then
                        // does nothing.
                        if (auto* imposter = dynamic_cast<TransitionImposter*>(o.imposter.get()))
                            imposter->SetProgress(progress(t));
                    });
                },
                0);
            timeline.AddEvent(command->id, command->startTime + command->time, [withObject, out](float) {
                withObject([out](Scene2D&, SceneObject& o) {
                    if (!o.imposter) return;
                    o.imposter->Destroy();
                    o.imposter.reset();
                    // An exit leaves the object hidden, as the start event set it.
                    if (!out) o.SetShown(true);
                });
            });
            return true;
        });
}

}  // namespace Quillane::Player
