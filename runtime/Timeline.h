#pragma once

#include "runtime/Easing.h"
#include "runtime/TimelineEvent.h"
#include "runtime/TimelineSegment.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Player {

// The millisecond clock a prepared state plays on: segments of timed events and lerps,
// advanced once a frame, repositioned by jumps to labels. Moving anywhere never undoes
// anything; it fires the events again from the origin up to the new position.
//
// Callbacks may call back into the timeline (a jump event stops it or jumps to a label):
// a walk keeps its segment alive, and ends at once when the timeline was stopped or
// repositioned under it.
class Timeline {
public:
    using Callback = TimelineEvent::Callback;

    Timeline();
    Timeline(const Timeline&) = delete;
    Timeline& operator=(const Timeline&) = delete;

    // Seconds to milliseconds, truncated, in single precision with 999.99994 (so 1.0 s is
    // 999 ms). NaN gives 0; values beyond the int32 range saturate.
    static int32_t ToMilliseconds(float seconds);
    static float ToSeconds(int32_t milliseconds);

    // Adds to the last segment; an event before that segment's start is dropped.
    void AddEvent(std::string id, float seconds, Callback callback);
    void AddLerp(std::string id, float start, float duration, Callback onLerp, int32_t priority);
    void AddLerp(std::string id, float start, float duration, Easing easing, Callback onLerp,
                 int32_t priority);
    // Starts a new segment where the last one ends.
    void Break();

    void Tick(float dt);
    // Plays the current segment (or span) to its end; true when the position moved forward.
    bool SkipToEnd();
    // Repositions at a label, firing what lies before it; std::nullopt is the start of the
    // state. Asked from a callback during a jump, the request runs after that jump.
    void JumpTo(std::optional<std::string_view> commandID, bool isPlaying);
    // Back to one empty segment; the next Tick fires every event at time 0.
    void Stop();

    bool HasEvent(std::string_view id) const;
    float EndSeconds() const;
    float RemainingSeconds() const;
    // The current segment (or span) has been played to its very end: its events have
    // fired and the position stands on its end, not merely close to it.
    bool AtSegmentEnd() const { return !restartPending && position == EndPosition(); }

    // Restricts playback to a span, optionally looping inside it.
    void SetSpan(float startTime, float endTime, bool loop);
    void Seek(float seconds);

    // A negative speed replays from the origin every frame.
    void SetSpeed(float value) { speed = value; }
    float Speed() const { return speed; }
    int32_t Position() const { return position; }
    int32_t CurrentSegment() const { return currentSegment; }
    std::size_t SegmentCount() const { return segments.size(); }

private:
    struct Cursor;
    enum class JumpResult { Done, NotFound, Interrupted };

    int32_t EndPosition() const;
    void Insert(std::shared_ptr<TimelineEvent> event);
    // Fires the first `count` events of `segment` over (from, to]; with `queueFrom` the
    // priority lerps go to lerpQueue from that index on; `skipPassed` passes over the
    // events that can no longer fire in a step from `from`. False when a callback stopped
    // or repositioned the timeline.
    bool Walk(std::shared_ptr<TimelineSegment> segment, std::size_t count, int32_t from, int32_t to,
              const std::size_t* queueFrom, bool skipPassed);
    // False when a callback stopped or repositioned the timeline; the position is then
    // left as that callback set it.
    bool Advance(int32_t from, int32_t to);
    JumpResult JumpImpl(std::optional<std::string_view> commandID, bool isPlaying);
    void SeekTo(int32_t milliseconds);

    std::vector<std::shared_ptr<TimelineSegment>> segments;
    int32_t currentSegment = 0;
    // Scratch of Advance; it keeps its capacity so a frame allocates nothing.
    std::vector<TimelineLerp*> lerpQueue;
    // Scratch of Walk: the list indexes of the lerps a forward step fires before the events
    // after its start; nested walks work above the outer one's part.
    std::vector<std::size_t> runningLerps_;
    float speed = 1.0f;
    const int32_t origin = -1;
    int32_t position = 0;
    int32_t spanStart = 0;
    int32_t spanLength = -1;
    bool loop = false;
    bool restartPending = true;
    bool jumping = false;
    std::optional<std::string> pendingJump;

    // Bumped by Stop and by every repositioning; a walk that sees it change ends.
    uint32_t generation_ = 0;
    // The walks in progress, innermost first, so an event added by a callback does not
    // shift a walk onto an event it already fired.
    Cursor* cursors_ = nullptr;
};

}  // namespace Quillane::Player
