/*
 * Keeps construction and destruction out of line and finds the shared instance through the current
 * host context.
 */
#include "resources/ResourcesGlobals.h"

#include "host/Context.h"
#include "resources/providers/ResProvider.h"

namespace Quillane::Player {

ResourcesGlobals::ResourcesGlobals() = default;

ResourcesGlobals::~ResourcesGlobals() = default;

ResourcesGlobals& ResourcesGlobals::Current() {
    return Host::Context::Current().Get<ResourcesGlobals>();
}

}  // namespace Quillane::Player
