#include "runtime/Timeline.h"

#include "host/Log.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

namespace Quillane::Player {
namespace {

constexpr std::size_t AllEvents = std::numeric_limits<std::size_t>::max();

int32_t Saturate(int64_t value) {
    constexpr int64_t low = std::numeric_limits<int32_t>::min();
    constexpr int64_t high = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, low, high));
}

int32_t SaturatingAdd(int32_t a, int32_t b) {
    return Saturate(static_cast<int64_t>(a) + b);
}

// The lower bound wins when the bounds cross (a segment without events ends at 0).
int32_t ClampTo(int32_t value, int32_t low, int32_t high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

}  // namespace

// One walk over a segment in progress. It links itself into the timeline's list for as
// long as it lives, so insertions into the walked segment can move it along.
struct Timeline::Cursor {
    Cursor(Timeline& owner, const TimelineSegment* segment, std::size_t limit)
        : owner(owner), segment(segment), limit(limit), outer(owner.cursors_) {
        owner.cursors_ = this;
    }
    ~Cursor() { owner.cursors_ = outer; }
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    Timeline& owner;
    const TimelineSegment* segment;
    std::size_t index = 0;
    std::size_t limit;
    Cursor* outer;
};

Timeline::Timeline() {
    Stop();
}

int32_t Timeline::ToMilliseconds(float seconds) {
    const float milliseconds = seconds * 999.99994f;
    if (std::isnan(milliseconds)) return 0;
    // 2^31 is exact in float; anything at or beyond it does not fit.
    if (milliseconds >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (milliseconds < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(milliseconds);
}

float Timeline::ToSeconds(int32_t milliseconds) {
    return static_cast<float>(milliseconds) * 0.001f;
}

int32_t Timeline::EndPosition() const {
    if (spanLength >= 0) return SaturatingAdd(spanStart, spanLength);
    return segments[static_cast<std::size_t>(currentSegment)]->end;
}

void Timeline::Insert(std::shared_ptr<TimelineEvent> event) {
    TimelineSegment& segment = *segments.back();
    const auto at = std::upper_bound(segment.events.begin(), segment.events.end(), event->time,
                                     [](int32_t time, const auto& other) { return time < other->time; });
    const auto index = static_cast<std::size_t>(at - segment.events.begin());
    segment.events.insert(at, std::move(event));
    for (Cursor* cursor = cursors_; cursor != nullptr; cursor = cursor->outer) {
        if (cursor->segment != &segment) continue;
        if (index <= cursor->index) ++cursor->index;
        if (index < cursor->limit && cursor->limit != AllEvents) ++cursor->limit;
    }
}

void Timeline::AddEvent(std::string id, float seconds, Callback callback) {
    const int32_t time = ToMilliseconds(seconds);
    TimelineSegment& segment = *segments.back();
    if (time < segment.start) return;
    segment.end = std::max(segment.end, time);
    Insert(std::make_shared<TimelineEvent>(std::move(id), time, std::move(callback)));
}

void Timeline::AddLerp(std::string id, float start, float duration, Callback onLerp, int32_t priority) {
    const int32_t length = ToMilliseconds(duration);
    if (length < 1) {
        Callback atEnd;
        if (onLerp) atEnd = [onLerp = std::move(onLerp)](float) { onLerp(1.0f); };
        AddEvent(std::move(id), start, std::move(atEnd));
        return;
    }
    const int32_t time = ToMilliseconds(start);
    const int32_t end = SaturatingAdd(time, length);
    TimelineSegment& segment = *segments.back();
    segment.end = std::max(segment.end, end);
    Insert(std::make_shared<TimelineLerp>(std::move(id), time, end, 0.001f / duration, priority,
                                          std::move(onLerp)));
}

void Timeline::AddLerp(std::string id, float start, float duration, Easing easing, Callback onLerp,
                       int32_t priority) {
    const auto value = static_cast<int32_t>(easing);
    if (onLerp && value > static_cast<int32_t>(Easing::Linear) &&
        value <= static_cast<int32_t>(Easing::Pop)) {
        onLerp = [easing, onLerp = std::move(onLerp)](float progress) {
            onLerp(ApplyEasing(easing, progress));
        };
    }
    AddLerp(std::move(id), start, duration, std::move(onLerp), priority);
}

void Timeline::Break() {
    auto segment = std::make_shared<TimelineSegment>();
    segment->start = segments.back()->end;
    segments.push_back(std::move(segment));
}

bool Timeline::Walk(std::shared_ptr<TimelineSegment> segment, std::size_t count, int32_t from, int32_t to,
                    const std::size_t* queueFrom, bool skipPassed) {
    const uint32_t startGeneration = generation_;
    Cursor cursor(*this, segment.get(), count);

    // A forward step fires the events after `from` and, before them, only the lerps still
    // running at `from`: the walk goes straight to those. An event added meanwhile may lie
    // anywhere, so from then on the walk visits every event, as the plain walk does.
    const std::size_t planned = runningLerps_.size();
    struct PlanReset {
        std::vector<std::size_t>& plan;
        std::size_t size;
        ~PlanReset() { plan.resize(size); }
    } planReset{runningLerps_, planned};
    std::size_t next = planned;
    std::size_t firstAfter = 0;
    std::size_t plannedSize = 0;
    bool skipping = skipPassed && from <= to;
    if (skipping) {
        segment->index.Update(segment->events);
        firstAfter = segment->index.FirstAfter(from);
        segment->index.RunningLerps(firstAfter, from, runningLerps_);
        plannedSize = segment->events.size();
    }

    for (;; ++cursor.index) {
        if (skipping && segment->events.size() != plannedSize) skipping = false;
        if (skipping && cursor.index < firstAfter) {
            // Indexes, not iterators: a nested step may grow the list and works above it.
            while (next < runningLerps_.size() && runningLerps_[next] < cursor.index) ++next;
            cursor.index = next < runningLerps_.size() ? runningLerps_[next] : firstAfter;
        }
        if (cursor.index >= std::min(cursor.limit, segment->events.size())) break;
        // The segment owns the event, and `segment` keeps the segment alive even if the
        // callback stops the timeline; an insertion may move the vector, not the event.
        TimelineEvent& event = *segment->events[cursor.index];
        // The list is sorted by time: nothing from here on fires, and a lerp that has not
        // started would not be applied again either.
        if (event.time > to) break;
        event.Fire(from, to);
        if (generation_ != startGeneration) return false;
        if (queueFrom == nullptr || !event.Reapplied()) continue;
        // Sorted as it is queued, stable, so equal priorities keep list order.
        auto& lerp = static_cast<TimelineLerp&>(event);
        const auto first = lerpQueue.begin() + static_cast<std::ptrdiff_t>(*queueFrom);
        const auto at = std::upper_bound(
            first, lerpQueue.end(), lerp.priority,
            [](int32_t priority, const TimelineLerp* other) { return priority < other->priority; });
        lerpQueue.insert(at, &lerp);
    }
    return true;
}

bool Timeline::Advance(int32_t from, int32_t to) {
    // This step's part of lerpQueue starts here; a nested step (a callback that ticks)
    // works above it and leaves it as it found it.
    const std::size_t queueFrom = lerpQueue.size();
    struct QueueReset {
        std::vector<TimelineLerp*>& queue;
        std::size_t size;
        ~QueueReset() { queue.resize(size); }
    } reset{lerpQueue, queueFrom};

    // Copied so the segment outlives a Stop from a callback, and so do the queued lerps.
    std::shared_ptr<TimelineSegment> segment = segments[static_cast<std::size_t>(currentSegment)];
    if (!Walk(segment, AllEvents, from, to, &queueFrom, from != origin)) return false;
    const uint32_t startGeneration = generation_;
    for (std::size_t i = queueFrom; i < lerpQueue.size(); ++i) {
        lerpQueue[i]->Fire(to, to);
        if (generation_ != startGeneration) return false;
    }
    position = to;
    return true;
}

void Timeline::Tick(float dt) {
    const int32_t step = ToMilliseconds(speed * dt);
    const int32_t target = SaturatingAdd(position, step);
    const int32_t end = EndPosition();
    if (speed < 0.0f) {
        Advance(origin, ClampTo(target, spanStart, end));
    } else if (restartPending) {
        // Cleared first, so a callback that moves the timeline does not leave the next
        // tick firing everything again, while one that stops it asks for a restart anew.
        restartPending = false;
        Advance(origin, ClampTo(target, spanStart, end));
    } else if (target <= end) {
        Advance(position, target);
    } else if (loop) {
        const int64_t length = static_cast<int64_t>(end) - spanStart;
        if (length >= 1) {
            const int64_t wrapped = spanStart + (static_cast<int64_t>(target) - spanStart) % length;
            Advance(origin, static_cast<int32_t>(wrapped));
        } else if (position != spanStart) {
            Advance(origin, spanStart);
        }
    } else if (position < end) {
        Advance(position, end);
    }
}

bool Timeline::SkipToEnd() {
    const int32_t end = EndPosition();
    const int32_t old = position;
    if (restartPending) {
        restartPending = false;
        Advance(origin, end);
    } else if (end != old) {
        Advance(old, end);
    }
    return old < position;
}

void Timeline::JumpTo(std::optional<std::string_view> commandID, bool isPlaying) {
    if (jumping) {
        if (commandID) {
            pendingJump.emplace(*commandID);
        } else {
            pendingJump.reset();
        }
        return;
    }
    // A jump queued during a jump runs here in turn, not nested, so chains of jumps do
    // not deepen the stack. `next` holds the label the loop is jumping to.
    std::optional<std::string> next;
    while (true) {
        jumping = true;
        pendingJump.reset();
        JumpResult result = JumpResult::NotFound;
        try {
            result = JumpImpl(commandID, isPlaying);
        } catch (const std::exception& failure) {
            Host::Log::Debug(std::string("timeline jump failed: ") + failure.what());
        }
        if (result == JumpResult::Interrupted) return;  // Stop has reset the jump state.
        std::optional<std::string> taken = std::move(pendingJump);
        pendingJump.reset();
        jumping = false;
        if (result != JumpResult::Done || !taken || (commandID && *taken == *commandID)) return;
        next = std::move(taken);
        commandID = *next;
    }
}

Timeline::JumpResult Timeline::JumpImpl(std::optional<std::string_view> commandID, bool isPlaying) {
    if (!commandID) {
        ++generation_;
        currentSegment = 0;
        return Walk(segments.front(), isPlaying ? AllEvents : 1, origin, 0, nullptr, false)
                   ? JumpResult::Done
                   : JumpResult::Interrupted;
    }
    if (commandID->empty()) return JumpResult::NotFound;

    std::size_t target = 0;
    const TimelineEvent* label = nullptr;
    for (std::size_t i = 0; i < segments.size() && label == nullptr; ++i) {
        const auto& events = segments[i]->events;
        const auto found = std::find_if(events.begin(), events.end(),
                                        [commandID](const auto& event) { return event->id == *commandID; });
        if (found == events.end()) continue;
        target = i;
        label = found->get();
    }
    if (label == nullptr) return JumpResult::NotFound;
    const int32_t labelTime = label->time;
    const auto current = static_cast<std::size_t>(currentSegment);
    if (current == target && isPlaying) return JumpResult::Done;

    std::size_t first = 0;
    if (current < target) {
        const int32_t end = EndPosition();
        if (restartPending) {
            restartPending = false;
            if (!Advance(origin, end)) return JumpResult::Interrupted;
        } else if (position < end) {
            if (!Advance(position, end)) return JumpResult::Interrupted;
        }
        first = current + 1;
    }
    ++generation_;
    for (std::size_t i = first; i <= target; ++i) {
        std::shared_ptr<TimelineSegment> segment = segments[i];
        std::size_t count = AllEvents;
        if (i == target && !isPlaying) {
            // The label and what precedes it in the list, found again in case a callback
            // inserted events into this segment meanwhile.
            const auto at = std::find_if(segment->events.begin(), segment->events.end(),
                                         [label](const auto& event) { return event.get() == label; });
            count = static_cast<std::size_t>(at - segment->events.begin()) + 1;
        }
        const int32_t from = SaturatingAdd(origin, segment->start);
        if (!Walk(std::move(segment), count, from, labelTime, nullptr, false)) return JumpResult::Interrupted;
    }
    currentSegment = static_cast<int32_t>(target);
    position = labelTime;
    return JumpResult::Done;
}

void Timeline::Stop() {
    ++generation_;
    speed = 1.0f;
    position = 0;
    spanStart = 0;
    spanLength = -1;
    loop = false;
    restartPending = true;
    jumping = false;
    pendingJump.reset();
    segments.clear();
    segments.push_back(std::make_shared<TimelineSegment>());
    currentSegment = 0;
}

bool Timeline::HasEvent(std::string_view id) const {
    return std::any_of(segments.begin(), segments.end(), [id](const auto& segment) {
        return std::any_of(segment->events.begin(), segment->events.end(),
                           [id](const auto& event) { return event->id == id; });
    });
}

float Timeline::EndSeconds() const {
    return ToSeconds(EndPosition());
}

float Timeline::RemainingSeconds() const {
    const float end = static_cast<float>(EndPosition()) * 0.001f;
    const float current = position > 0 ? static_cast<float>(position) * 0.001f : 0.0f;
    return std::fabs(end - current);
}

void Timeline::SetSpan(float startTime, float endTime, bool loop) {
    spanStart = ToMilliseconds(startTime);
    spanLength = std::max(0, ToMilliseconds(endTime - startTime));
    this->loop = loop;
    SeekTo(position);
}

void Timeline::Seek(float seconds) {
    SeekTo(ToMilliseconds(seconds));
}

void Timeline::SeekTo(int32_t milliseconds) {
    ++generation_;
    position = ClampTo(milliseconds, spanStart, EndPosition());
    Advance(origin, position);
}

}  // namespace Quillane::Player
