/*
 * Turns one step of the timeline, a pair of millisecond positions, into at most one callback call
 * per event. Each Fire decides whether the step touches its event and computes the argument, the
 * seconds gone by or the progress. Both hand it to Call, which contains exceptions, so a failure
 * ends only that callback.
 */
#include "runtime/TimelineEvent.h"

#include "host/Log.h"
#include "runtime/Clamp01.h"

#include <exception>
#include <utility>

namespace Quillane::Player {
namespace {

// to - time as a float; the difference is taken in 64 bits because a lerp may start
// at the most negative millisecond.
float Difference(int32_t to, int32_t time) {
    return static_cast<float>(static_cast<int64_t>(to) - static_cast<int64_t>(time));
}

void LogFailure(const TimelineEvent& event, const char* what) {
    // Leaving early spares building the message when debug output is off.
    if (Host::Log::Threshold() > Host::LogLevel::Debug) return;
    Host::Log::Debug("timeline event '" + event.id + "' at " + std::to_string(event.time) + " ms: " + what);
}

}  // namespace

TimelineEvent::TimelineEvent(std::string id, int32_t time, Callback callback)
    : TimelineEvent(std::move(id), time, std::move(callback), false) {}

TimelineEvent::TimelineEvent(std::string id, int32_t time, Callback callback, bool reapplied)
    : id(std::move(id)), time(time), callback(std::move(callback)), reapplied_(reapplied) {}

void TimelineEvent::Fire(int32_t from, int32_t to) {
    // The open start keeps adjoining steps from firing an event twice: at 250 ms, the step 240 to
    // 260 fires it with 0.01 and the step 250 to 260 does not.
    if (from < time && time <= to) Call(Difference(to, time) * 0.001f);
}

void TimelineEvent::Call(float argument) const {
    if (!callback) {
        LogFailure(*this, "no callback");
        return;
    }
    try {
        callback(argument);
    } catch (const std::exception& failure) {
        LogFailure(*this, failure.what());
    } catch (...) {
        LogFailure(*this, "unknown exception");
    }
}

TimelineLerp::TimelineLerp(std::string id, int32_t time, int32_t end, float inverseDuration, int32_t priority,
                           Callback onLerp)
    : TimelineEvent(std::move(id), time, std::move(onLerp), priority >= 1),
      end(end),
      inverseDuration(inverseDuration),
      priority(priority) {}

void TimelineLerp::Fire(int32_t from, int32_t to) {
    // A step that leaps past the end still fires, so the lerp lands on its final value: time 100,
    // end 300 and factor 0.005 over the step 290 to 350 give 1.25, clamped to 1.
    if (time <= to && end >= from) Call(Clamp01(inverseDuration * Difference(to, time)));
}

}  // namespace Quillane::Player
