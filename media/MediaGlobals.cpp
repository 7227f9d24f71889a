/*
 * Both accessors end in the context's Get, so the state belongs to that context.
 */
#include "media/MediaGlobals.h"

#include "host/Context.h"

namespace Quillane::Player {

MediaGlobals& MediaGlobals::Current() {
    return In(Host::Context::Current());
}

MediaGlobals& MediaGlobals::In(Host::Context& context) {
    return context.Get<MediaGlobals>();
}

}  // namespace Quillane::Player
