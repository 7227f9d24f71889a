#include "scene/TimedSchedule.h"

#include <utility>

namespace Quillane::Player {

void TimedSchedule::Now(Timeline& timeline, const std::string& id, float start, Action now) {
    timeline.AddEvent(id, start, [now = std::move(now)](float) { now(); });
}

void TimedSchedule::Over(Timeline& timeline, const std::string& id, float start, float time, Easing easing,
                         std::int32_t priority, Step step, Action end) {
    timeline.AddLerp(id, start, time, easing, std::move(step), priority);
    if (end) timeline.AddEvent({}, start + time, [end = std::move(end)](float) { end(); });
}

}  // namespace Quillane::Player
