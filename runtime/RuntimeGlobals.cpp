/*
 * Looks up the shared references in whichever host context is current.
 */
#include "runtime/RuntimeGlobals.h"

#include "host/Context.h"

namespace Quillane::Player {

RuntimeGlobals& RuntimeGlobals::Current() {
    return Host::Context::Current().Get<RuntimeGlobals>();
}

}  // namespace Quillane::Player
