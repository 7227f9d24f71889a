#include "host/ScopedContext.h"

namespace Quillane::Host {

ScopedContext::ScopedContext() : previous_(Context::Install(&context_)) {}

ScopedContext::~ScopedContext() {
    // Slots go while their context is still the current one, so their destructors act on it.
    context_.ReleaseSlots();
    Context::Install(previous_);
}

}  // namespace Quillane::Host
