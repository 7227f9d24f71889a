#pragma once

#include "runtime/QteState.h"

namespace Quillane::Player {

// The rhythm game. Its pictures load with the state, but it has no play: it never
// finishes, so the story waits at it until something else jumps.
class RythmQte final : public QteState {
public:
    void Step(float /*dt*/, bool /*pressed*/) override {}
    bool IsFinished() const override { return false; }
    bool Succeeded() const override { return true; }
};

}  // namespace Quillane::Player
