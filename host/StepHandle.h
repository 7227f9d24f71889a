#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Quillane::Host {

class StepScheduler;

enum class StepResult { Running, Completed, Stopped, Failed };

// The caller's view of a started step. Copies share one step; a handle that names no
// step reads as a stopped one.
class StepHandle {
public:
    StepHandle() = default;

    bool IsDone() const { return Result() != StepResult::Running; }
    StepResult Result() const { return state_ ? state_->result : StepResult::Stopped; }
    // Ends the step: its frame (and what it holds) is released at once, or, when the
    // step itself is what called Stop, as soon as it next suspends.
    void Stop() const;
    // Calls callback once with the result when the step ends; at once when it has ended.
    void OnDone(std::function<void(StepResult)> callback) const;

private:
    friend class StepScheduler;

    struct State {
        StepResult result = StepResult::Running;
        bool running = false;
        bool stopRequested = false;
        StepScheduler* scheduler = nullptr;
        std::vector<std::function<void(StepResult)>> onDone;
    };

    explicit StepHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}

    std::shared_ptr<State> state_;
};

}  // namespace Quillane::Host
