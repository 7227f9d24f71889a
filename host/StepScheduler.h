#pragma once

#include "host/Clock.h"
#include "host/Step.h"
#include "host/StepHandle.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace Quillane::Host {

// Runs the steps of one host. Steps resume in the order they were started. A step
// may have an owner (a component or an object), and StopOwnedBy ends every step of
// an owner that is going away.
class StepScheduler {
public:
    explicit StepScheduler(const Clock& clock) : clock_(clock) {}
    ~StepScheduler();
    StepScheduler(const StepScheduler&) = delete;
    StepScheduler& operator=(const StepScheduler&) = delete;

    // Runs step up to its first suspension and keeps it until it ends. label names the
    // step in the log line of an exception ("A step of X").
    StepHandle Start(Step step, const void* owner = nullptr, std::string label = "A step");
    // The step pass of a frame: resumes every step whose wait is over.
    void ResumeReady();
    void StopOwnedBy(const void* owner);
    void StopAll();
    std::size_t RunningCount() const;

private:
    friend class StepHandle;
    using State = StepHandle::State;

    struct Entry {
        Step::Frame frame;
        std::shared_ptr<State> state;
        const void* owner = nullptr;
        std::string label;
    };

    void Stop(State& state);
    void StopAt(std::size_t index);
    // Runs the step at index until it suspends or ends.
    void Resume(std::size_t index);
    // Releases the step's frame and tells its handle; the entry stays, empty, until the
    // next pass removes it, so indices stay valid while steps are walked.
    void Finish(std::size_t index, StepResult result);

    const Clock& clock_;
    std::vector<Entry> entries_;
    bool walking_ = false;
};

}  // namespace Quillane::Host
