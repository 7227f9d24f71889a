/*
 * Hands out the scene's shared globals from the current host context.
 */
#include "scene/Scene2DGlobals.h"

#include "host/Context.h"

namespace Quillane::Player {

Scene2DGlobals& Scene2DGlobals::Current() {
    return Host::Context::Current().Get<Scene2DGlobals>();
}

}  // namespace Quillane::Player
