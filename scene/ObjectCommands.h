#pragma once

#include "runtime/commands/Scene2DCommands.h"
#include "scene/Placement.h"

namespace Quillane::Player {

class Scene2D;

// The scene's object commands: add, set variables, remove, move (to a place or to an
// anchor of another object), follow, flip, bring to front, colour, animate and
// clickable. Each command becomes events and lerps on the state's timeline; every step
// looks its object up when it runs and does nothing when there is none.
class ObjectCommands {
public:
    // Registers the command handlers with the scene.
    static void Install(Scene2D& scene);

    // Where a move goes now: a place is its own target; an anchor of an object is that
    // anchor's place in object space (the object's own place for a name that is no
    // anchor), scaled by the object's and the anchor's scale; a missing object is (0, 0)
    // at scale 1.
    static Placement ResolveTarget(const Scene2D& scene, const Commands::Scene2D::MoveObject& command);
};

}  // namespace Quillane::Player
