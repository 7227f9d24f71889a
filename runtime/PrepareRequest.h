#pragma once

#include <functional>
#include <memory>

#include "resources/ResourceSet.h"
#include "runtime/Module.h"
#include "runtime/Timeline.h"

namespace Quillane::Player {

// One state preparation in progress: the expanded commands, the files they need and the
// timeline being built for them, with what to do once the files are in.
struct PrepareRequest {
    // Installs the built timeline; cleared when the preparation is cancelled.
    std::function<void(std::shared_ptr<Timeline>)> onReady;
    // Called when the preparation ends, cancelled or not.
    std::function<void()> onComplete;
    // The set made for this state.
    std::shared_ptr<ResourceSet> resources;

    std::shared_ptr<const CommandList> commands;
    std::shared_ptr<Timeline> timeline;
    // The previous state's set, released once the new one is in (it then holds only what
    // the new state does not use).
    std::shared_ptr<ResourceSet> previous;
};

}  // namespace Quillane::Player
