#pragma once

#include <memory>

#include "runtime/commands/Scene2DCommands.h"
#include "scene/Placement.h"
#include "scene/UniformRandom.h"

namespace Quillane::Player {

class Scene2D;

// The scene's camera commands: moves to a place or to an anchor of an object (with the
// zoom), follow, shake and layer tints. The camera is the scene's camera node: its place
// and scale carry every layer, each as far as the layer's influence lets it.
class CameraCommands {
public:
    // Registers the command handlers with the scene; the shake draws from random.
    static void Install(Scene2D& scene, std::shared_ptr<UniformRandom> random);

    // The camera between two placements (view offset and zoom) at t: linear for zooms
    // closer than 0.01, else on a logarithmic zoom scale with the offset following the
    // magnification. Nothing when a zoom is not above 0 or a value is not finite.
    static void LerpCamera(Scene2D& scene, const Placement& from, const Placement& to, float t);

    // Where a camera move goes now: a place is its own target; an anchor of an object is
    // its place minus the canvas centre, zoomed by the anchor's size on screen; a name
    // that is no anchor gives the object's own place and scale; a missing object gives
    // (0, 0) at zoom 1.
    static Placement ResolveTarget(const Scene2D& scene, const Commands::Scene2D::MoveCamera& command);
};

}  // namespace Quillane::Player
