#pragma once

#include <cstdint>
#include <functional>

#include "runtime/Command.h"
#include "runtime/Easing.h"
#include "runtime/Timeline.h"

namespace Quillane::Player {

// How the scene schedules a command that acts over a time. At most 0.001 s (or a time
// that is not a number) acts at once: its instant action runs at the start. Anything
// longer is a lerp over the time, labelled with the command's id, and, for commands that
// settle, an unlabelled closing event at start + time.
//
// The closing event runs the instant action, so it leaves the final state and its base
// (move origin, base colour, camera target) in place. It must put the state there, not
// only the base: a lerp's end is truncated to whole milliseconds, so when playback stops
// at that end its last step has t just under 1 (0.999 for one second).
class TimedSchedule {
public:
    using Step = std::function<void(float t)>;
    using Action = std::function<void()>;
    enum class Ending { None, Settle };

    static bool IsShort(float time) { return !(time > 0.001f); }

    // An event at the command's start, labelled with its id.
    static void Now(Timeline& timeline, const Command& command, Action now);
    static void Timed(Timeline& timeline, const Command& command, float time, Easing easing,
                      std::int32_t priority, Action now, Step step, Ending ending);
};

}  // namespace Quillane::Player
