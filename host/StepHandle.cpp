/*
 * Passes stop requests to the scheduler and runs or queues completion callbacks.
 */
#include "host/StepHandle.h"

#include "host/Guarded.h"
#include "host/StepScheduler.h"

namespace Quillane::Host {

void StepHandle::Stop() const {
    // Finish clears scheduler, so stopping an ended step does nothing.
    if (state_ && state_->scheduler) state_->scheduler->Stop(*state_);
}

void StepHandle::OnDone(std::function<void(StepResult)> callback) const {
    if (!callback) return;
    if (IsDone()) {
        Guarded([&] { callback(Result()); }, [] { return std::string("A step's completion callback"); });
        return;
    }
    // Not null here: a handle without state counts as done.
    state_->onDone.push_back(std::move(callback));
}

}  // namespace Quillane::Host
