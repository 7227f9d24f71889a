#include "runtime/CountQte.h"

#include <limits>

namespace Quillane::Player {

CountQte::CountQte(std::int32_t required, float time) : required_(required), time_(time), timeLeft_(time) {}

void CountQte::Step(float dt, bool pressed) {
    // At most one press a frame, but a game whose time never runs out must not overflow.
    if (pressed && presses_ < std::numeric_limits<std::int32_t>::max()) ++presses_;
    timeLeft_ -= dt;
}

bool CountQte::IsFinished() const {
    return timeLeft_ <= 0.0f;
}

bool CountQte::Succeeded() const {
    return presses_ >= required_;
}

}  // namespace Quillane::Player
