#pragma once

#include <cstdint>

#include "host/Handle.h"
#include "scene/NodeFactoryRegistry.h"
#include "scene/NodeIdTable.h"

namespace Quillane::Player {

class Scene2D;

// What the scene keeps process-wide, in the current context: the node id table, the
// factories, the canvas size in canvas units and the module instance.
struct Scene2DGlobals {
    NodeIdTable ids;
    NodeFactoryRegistry factories;
    std::int32_t canvasWidth = 0;
    std::int32_t canvasHeight = 0;
    Host::Handle<Scene2D> instance;

    static Scene2DGlobals& Current();
};

}  // namespace Quillane::Player
