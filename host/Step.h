#pragma once

#include "host/Clock.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <utility>

namespace Quillane::Host {

// What a suspended step waits for; it resumes in the first step pass where all three
// hold. Times compare with a microsecond of slack, so thirty steps of 1/30 s count as
// one second although their float sum is a hair short of it.
struct StepWait {
    static constexpr double kTimeSlack = 1e-6;

    std::int64_t frame = 0;
    double time = -std::numeric_limits<double>::infinity();
    std::function<bool()> until;

    bool IsReady(std::int64_t currentFrame, double currentTime) const {
        return currentFrame >= frame && currentTime + kTimeSlack >= time && (!until || until());
    }
};

// Work that spans frames, written as a C++20 coroutine:
//
//     Step Fade(Sprite& s) { while (s.alpha > 0) { s.alpha -= 0.1f; co_await NextFrame(); } }
//     host.StartStep(Fade(sprite), owner);
//
// A step runs at once up to its first co_await; after that the host resumes it in
// the step pass of each frame (after Update, before LateUpdate) once its wait is over.
// An exception escaping the step is logged and ends that step only. A step's
// arguments are copied into it, but references and captured pointers are not kept
// alive: give the step an owner so that it stops when the owner is destroyed.
class Step {
public:
    struct promise_type {
        const Clock* clock = nullptr;
        StepWait wait;
        std::exception_ptr error;

        Step get_return_object() { return Step(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Step(Step&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Step& operator=(Step&& other) noexcept {
        if (this != &other) {
            Reset();
            frame_ = std::exchange(other.frame_, {});
        }
        return *this;
    }
    ~Step() { Reset(); }

private:
    friend class StepScheduler;
    explicit Step(Frame frame) : frame_(frame) {}
    Frame Release() { return std::exchange(frame_, {}); }
    void Reset() {
        if (frame_) std::exchange(frame_, {}).destroy();
    }

    Frame frame_;
};

// co_await NextFrame(): resumes in the next frame's step pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Step::Frame frame) const {
        Step::promise_type& step = frame.promise();
        step.wait = {step.clock->FrameCount() + 1, -std::numeric_limits<double>::infinity(), {}};
    }
    void await_resume() const noexcept {}
};

// co_await WaitSeconds(s): resumes in the first later frame whose clock time has
// reached the time of the co_await plus s. At 30 frames a second, WaitSeconds(1)
// awaited in frame n resumes in frame n + 30; WaitSeconds(0) waits one frame.
struct WaitSeconds {
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Step::Frame frame) const {
        Step::promise_type& step = frame.promise();
        step.wait = {step.clock->FrameCount() + 1, step.clock->PreciseTime() + seconds, {}};
    }
    void await_resume() const noexcept {}

    float seconds;
};

// co_await WaitUntil(condition): goes on at once when condition() already holds,
// else resumes in the first step pass in which it does.
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Step::Frame frame) {
        frame.promise().wait = {0, -std::numeric_limits<double>::infinity(), std::move(condition)};
    }
    void await_resume() const noexcept {}

    std::function<bool()> condition;
};

}  // namespace Quillane::Host
