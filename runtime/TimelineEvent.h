#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Quillane::Player {

class TimelineLerp;

// One moment on a timeline. Events are state setters that may fire more than once:
// the callback receives the seconds elapsed since `time`, so it can put its effect
// where it would be by now.
class TimelineEvent {
public:
    using Callback = std::function<void(float)>;

    // `id` empty means no label: such an event is no jump target.
    TimelineEvent(std::string id, int32_t time, Callback callback);
    virtual ~TimelineEvent() = default;
    TimelineEvent(const TimelineEvent&) = delete;
    TimelineEvent& operator=(const TimelineEvent&) = delete;

    // Fires when from < time <= to. A failing or missing callback is logged and dropped.
    virtual void Fire(int32_t from, int32_t to);

    // True for a lerp that is applied once more after every other event of a step.
    // Asked of every event on every frame, so it is a flag rather than a dynamic_cast.
    bool Reapplied() const noexcept { return reapplied_; }
    virtual const TimelineLerp* AsLerp() const noexcept { return nullptr; }

    const std::string id;
    const int32_t time;
    const Callback callback;

protected:
    TimelineEvent(std::string id, int32_t time, Callback callback, bool reapplied);

    // Runs the callback, catching whatever it throws: one broken event must not stop
    // the others of the step.
    void Call(float argument) const;

private:
    const bool reapplied_;
};

// An interpolation over [time, end]; its callback receives the progress 0..1.
class TimelineLerp final : public TimelineEvent {
public:
    // `inverseDuration` is 0.001 over the duration in seconds as the caller gave it,
    // not over the truncated milliseconds. A priority above 0 re-applies the lerp after
    // the step, lowest priority first, so the highest wins.
    TimelineLerp(std::string id, int32_t time, int32_t end, float inverseDuration, int32_t priority,
                 Callback onLerp);

    // Fires when time <= to and end >= from, with Clamp01(inverseDuration * (to - time)).
    void Fire(int32_t from, int32_t to) override;
    const TimelineLerp* AsLerp() const noexcept override { return this; }

    const int32_t end;
    const float inverseDuration;
    const int32_t priority;
};

}  // namespace Quillane::Player
