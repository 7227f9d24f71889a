#pragma once

#include <memory>

#include "resources/providers/ResProvider.h"

namespace Quillane::Player {

// The current resource provider, installed by the app shell and read by every loader.
// It is process-wide state, so it lives in the host's context: a fresh context (every
// test holds one) starts without a provider. Holders that must not keep a provider
// alive (the engine's "same provider as last time" check) keep a std::weak_ptr to it.
class ResProviders {
public:
    static std::shared_ptr<ResProvider> Current();
    static void SetCurrent(std::shared_ptr<ResProvider> provider);
    // Back to no provider.
    static void Reset();
};

}  // namespace Quillane::Player
