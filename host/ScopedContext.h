#pragma once

#include "host/Context.h"

namespace Quillane::Host {

// A fresh Context that is the current one for as long as this object lives; the one
// it replaced comes back afterwards. Every test holds one, so no state leaks between
// tests; a headless run may use one too.
class ScopedContext {
public:
    ScopedContext();
    ~ScopedContext();
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;

    Context& Get() { return context_; }

private:
    Context context_;
    Context* previous_;
};

}  // namespace Quillane::Host
