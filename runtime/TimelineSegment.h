#pragma once

#include "runtime/TimelineEvent.h"
#include "runtime/TimelineIndex.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Quillane::Player {

// A stretch of a timeline that plays to its end and holds there until a jump moves on.
struct TimelineSegment {
    // Sorted by time; equal times keep the order they were added in.
    std::vector<std::shared_ptr<TimelineEvent>> events;
    int32_t start = 0;
    // The largest event time or lerp end added; 0 while the segment has none.
    int32_t end = 0;
    // Kept by the timeline's forward steps.
    TimelineIndex index;
};

}  // namespace Quillane::Player
