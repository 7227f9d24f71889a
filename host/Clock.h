#pragma once

#include <cstdint>
#include <functional>

namespace Quillane::Host {

// The frame clock. By default it steps by hand: every frame advances exactly 1/fps
// seconds, so tests and headless runs are deterministic. In real-time mode each frame
// advances by the measured wall time since the previous one, clamped so that a stall
// (a debugger, a dragged window) does not make the story jump.
class Clock {
public:
    // Monotonic seconds; real-time mode reads steady_clock unless a test supplies one.
    using NowSource = std::function<double()>;

    static constexpr int kDefaultFrameRate = 30;
    static constexpr float kDefaultMaxDeltaTime = 1.0f / 3.0f;

    // Frame rates below 1 fall back to the default of 30.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return frameRate_; }

    void UseFixedStep();
    void UseRealTime(NowSource now = {});
    bool IsRealTime() const { return realTime_; }
    // Longest step one real-time frame may take; negative counts as 0.
    void SetMaxDeltaTime(float seconds) { maxDeltaTime_ = seconds > 0.0f ? seconds : 0.0f; }

    // Begins a frame: the frame count goes up by one and the time by the frame's step.
    void Advance();

    float DeltaTime() const { return deltaTime_; }
    // Seconds since the clock started, as of the current frame.
    float Time() const { return static_cast<float>(time_); }
    // The same in double, for waits that must not drift over long runs.
    double PreciseTime() const { return time_; }
    std::int64_t FrameCount() const { return frameCount_; }

    // Real time: how long a loop should sleep so that frames start 1/fps apart; 0 when
    // the next frame is due or the clock steps by hand.
    double SecondsUntilNextFrame() const;

private:
    double FixedStep() const { return 1.0 / frameRate_; }

    int frameRate_ = kDefaultFrameRate;
    bool realTime_ = false;
    float maxDeltaTime_ = kDefaultMaxDeltaTime;
    NowSource now_;
    double lastFrameStart_ = 0.0;
    float deltaTime_ = 0.0f;
    double time_ = 0.0;
    std::int64_t frameCount_ = 0;
};

}  // namespace Quillane::Host
