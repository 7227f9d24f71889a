/*
 * Moves frame time on by a fixed or a measured step, which Advance chooses by realTime_. Both
 * modes add to the same time_ and frameCount_, so switching modes does not reset them.
 */
#include "host/Clock.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Quillane::Host {
namespace {

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void Clock::SetTargetFrameRate(int framesPerSecond) {
    frameRate_ = framesPerSecond >= 1 ? framesPerSecond : kDefaultFrameRate;
}

void Clock::UseFixedStep() {
    realTime_ = false;
    now_ = {};
}

void Clock::UseRealTime(NowSource now) {
    realTime_ = true;
    now_ = now ? std::move(now) : NowSource(SteadySeconds);
    lastFrameStart_ = now_();
}

void Clock::Advance() {
    double step = FixedStep();
    if (realTime_) {
        const double now = now_();
        // Time over the limit is dropped, not caught up later: after a 2 s stall the default limit
        // adds 1/3 s, and the next frame measures from now.
        step = std::clamp(now - lastFrameStart_, 0.0, static_cast<double>(maxDeltaTime_));
        lastFrameStart_ = now;
    }
    deltaTime_ = static_cast<float>(step);
    time_ += step;
    ++frameCount_;
}

double Clock::SecondsUntilNextFrame() const {
    if (!realTime_) return 0.0;
    return std::max(0.0, lastFrameStart_ + FixedStep() - now_());
}

}  // namespace Quillane::Host
