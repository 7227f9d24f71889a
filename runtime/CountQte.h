#pragma once

#include <cstdint>

#include "runtime/QteState.h"

namespace Quillane::Player {

// Tap a number of times before the time runs out. The game always lasts its whole time,
// even when the count was reached early; taps beyond the count change nothing.
class CountQte final : public QteState {
public:
    CountQte(std::int32_t required, float time);

    void Step(float dt, bool pressed) override;
    bool IsFinished() const override;
    bool Succeeded() const override;

    std::int32_t Required() const { return required_; }
    // The time the game was given, in seconds.
    float Time() const { return time_; }
    std::int32_t Presses() const { return presses_; }
    // Seconds left; 0 or below once the game finished.
    float TimeLeft() const { return timeLeft_; }

private:
    std::int32_t required_;
    float time_;
    float timeLeft_;
    std::int32_t presses_ = 0;
};

}  // namespace Quillane::Player
