#include "scene/TimedSchedule.h"

#include <utility>

namespace Quillane::Player {

void TimedSchedule::Now(Timeline& timeline, const Command& command, Action now) {
    timeline.AddEvent(command.id, command.startTime, [now = std::move(now)](float) { now(); });
}

void TimedSchedule::Timed(Timeline& timeline, const Command& command, float time, Easing easing,
                          std::int32_t priority, Action now, Step step, Ending ending) {
    if (IsShort(time)) {
        Now(timeline, command, std::move(now));
        return;
    }
    timeline.AddLerp(command.id, command.startTime, time, easing, std::move(step), priority);
    if (ending == Ending::Settle)
        timeline.AddEvent({}, command.startTime + time, [now = std::move(now)](float) { now(); });
}

}  // namespace Quillane::Player
