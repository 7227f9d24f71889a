#include "host/StepScheduler.h"

#include "host/Guarded.h"

#include <algorithm>
#include <utility>

namespace Quillane::Host {

StepScheduler::~StepScheduler() {
    StopAll();
}

StepHandle StepScheduler::Start(Step step, const void* owner, std::string label) {
    const Step::Frame frame = step.Release();
    if (!frame) return {};
    frame.promise().clock = &clock_;
    auto state = std::make_shared<State>();
    state->scheduler = this;
    entries_.push_back({frame, state, owner, std::move(label)});
    Resume(entries_.size() - 1);
    return StepHandle(std::move(state));
}

void StepScheduler::ResumeReady() {
    walking_ = true;
    const std::int64_t frameCount = clock_.FrameCount();
    const double time = clock_.PreciseTime();
    // Steps started during the pass are appended and looked at in the same pass; they
    // have just suspended, so only those waiting on something already done go on.
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry& entry = entries_[i];
        if (!entry.frame || entry.state->running) continue;
        StepWait& wait = entry.frame.promise().wait;
        bool ready = false;
        try {
            ready = wait.IsReady(frameCount, time);
        } catch (...) {
            entry.frame.promise().error = std::current_exception();
            Finish(i, StepResult::Failed);
            continue;
        }
        if (!ready) continue;
        wait.until = nullptr;
        Resume(i);
    }
    std::erase_if(entries_, [](const Entry& entry) { return !entry.frame; });
    walking_ = false;
}

void StepScheduler::StopOwnedBy(const void* owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].frame && entries_[i].owner == owner) StopAt(i);
    }
}

void StepScheduler::StopAll() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].frame) StopAt(i);
    }
    if (!walking_) std::erase_if(entries_, [](const Entry& entry) { return !entry.frame; });
}

std::size_t StepScheduler::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                  [](const Entry& entry) { return bool(entry.frame); }));
}

void StepScheduler::Stop(State& state) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].state.get() == &state) {
            StopAt(i);
            return;
        }
    }
}

void StepScheduler::StopAt(std::size_t index) {
    State& state = *entries_[index].state;
    if (state.running) {
        // The step is on the call stack: it ends when it next suspends.
        state.stopRequested = true;
        return;
    }
    Finish(index, StepResult::Stopped);
}

void StepScheduler::Resume(std::size_t index) {
    const Step::Frame frame = entries_[index].frame;
    const std::shared_ptr<State> state = entries_[index].state;
    state->running = true;
    frame.resume();
    state->running = false;
    // The step may have started others, so entries_ may have moved: index, not reference.
    if (frame.done() && frame.promise().error) {
        Finish(index, StepResult::Failed);
    } else if (state->stopRequested) {
        Finish(index, StepResult::Stopped);
    } else if (frame.done()) {
        Finish(index, StepResult::Completed);
    }
}

void StepScheduler::Finish(std::size_t index, StepResult result) {
    Entry& entry = entries_[index];
    const Step::Frame frame = std::exchange(entry.frame, {});
    const std::shared_ptr<State> state = std::move(entry.state);
    const std::string label = std::move(entry.label);
    if (result == StepResult::Failed) LogEscaped(label, frame.promise().error);
    // Destroying the frame runs the destructors of the step's locals, which may start
    // or stop other steps; entry is not used past this point.
    frame.destroy();
    state->scheduler = nullptr;
    state->result = result;
    const auto callbacks = std::move(state->onDone);
    for (const auto& callback : callbacks) {
        Guarded([&] { callback(result); }, [&] { return label + "'s completion callback"; });
    }
}

}  // namespace Quillane::Host
