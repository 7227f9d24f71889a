#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "runtime/Easing.h"
#include "runtime/Timeline.h"

namespace Quillane::Player {

// How the scene schedules a command that acts over a time: at most 0.001 s (or a time that
// is not a number) acts at once at its start; anything longer is a lerp over the time,
// followed by an unlabelled closing event at its end.
class TimedSchedule {
public:
    using Step = std::function<void(float t)>;
    using Action = std::function<void()>;

    static bool IsShort(float time) { return !(time > 0.001f); }

    // The event of a short command, labelled with the command id.
    static void Now(Timeline& timeline, const std::string& id, float start, Action now);
    // The lerp (labelled), then the closing event when there is one.
    static void Over(Timeline& timeline, const std::string& id, float start, float time, Easing easing,
                     std::int32_t priority, Step step, Action end);
};

}  // namespace Quillane::Player
