#pragma once

#include "runtime/TimelineEvent.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace Quillane::Player {

// What a forward step over a segment can fire, found without visiting the events it has
// already passed: the events after the step's start, by a binary search over their times,
// and the lerps before it that still run, by a tree of their largest ends.
//
// Events are only ever added to a segment, never removed, so the list's size tells whether
// the index is up to date; it is rebuilt on the first step after an addition.
class TimelineIndex {
public:
    using Events = std::vector<std::shared_ptr<TimelineEvent>>;

    void Update(const Events& events);
    // The list index of the first event whose time is after `time`.
    std::size_t FirstAfter(int32_t time) const;
    // Appends, in list order, the list indexes below `limit` of the lerps whose end is at
    // or after `time`.
    void RunningLerps(std::size_t limit, int32_t time, std::vector<std::size_t>& out) const;

private:
    struct Lerp {
        std::size_t index;
        int32_t end;
    };
    void Collect(std::size_t node, std::size_t first, std::size_t count, std::size_t limit, int32_t time,
                 std::vector<std::size_t>& out) const;

    // The size of the list when the index was built; none yet at first.
    std::size_t indexed_ = std::numeric_limits<std::size_t>::max();
    std::vector<int32_t> times_;
    std::vector<Lerp> lerps_;  // in list order
    // A complete binary tree over lerps_, leaves from leaves_ on: each node holds the
    // largest end below it, so a subtree of lerps that all ended is passed over whole.
    std::vector<int32_t> largestEnd_;
    std::size_t leaves_ = 0;
};

}  // namespace Quillane::Player
