/*
 * Answers which events of a sorted list a forward step can reach, from flat copies of their times
 * and lerp ends. Update must run after events were added and before the queries, which read only
 * those copies. RunningLerps descends the tree through Collect and skips whole subtrees that have
 * ended.
 */
#include "runtime/TimelineIndex.h"

#include <algorithm>
#include <limits>

namespace Quillane::Player {

void TimelineIndex::Update(const Events& events) {
    if (indexed_ == events.size()) return;
    indexed_ = events.size();
    times_.clear();
    lerps_.clear();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const TimelineEvent& event = *events[i];
        times_.push_back(event.time);
        if (const TimelineLerp* lerp = event.AsLerp()) lerps_.push_back({i, lerp->end});
    }
    // At least one leaf, rounded up to a power of two: three lerps give four leaves at nodes 4 to
    // 7, and node 7 keeps the smallest value.
    leaves_ = 1;
    while (leaves_ < lerps_.size()) leaves_ *= 2;
    largestEnd_.assign(2 * leaves_, std::numeric_limits<int32_t>::min());
    for (std::size_t i = 0; i < lerps_.size(); ++i) largestEnd_[leaves_ + i] = lerps_[i].end;
    // Children come before parents, so the loop runs down to the root at 1; node 0 stays unused.
    for (std::size_t node = leaves_ - 1; node >= 1; --node) {
        largestEnd_[node] = std::max(largestEnd_[2 * node], largestEnd_[2 * node + 1]);
    }
}

std::size_t TimelineIndex::FirstAfter(int32_t time) const {
    return static_cast<std::size_t>(std::upper_bound(times_.begin(), times_.end(), time) - times_.begin());
}

void TimelineIndex::RunningLerps(std::size_t limit, int32_t time, std::vector<std::size_t>& out) const {
    if (!lerps_.empty()) Collect(1, 0, leaves_, limit, time, out);
}

void TimelineIndex::Collect(std::size_t node, std::size_t first, std::size_t count, std::size_t limit,
                            int32_t time, std::vector<std::size_t>& out) const {
    // Leaves past the last lerp hold the smallest end, so they never pass this test.
    if (largestEnd_[node] < time || first >= lerps_.size() || lerps_[first].index >= limit) return;
    if (count == 1) {
        out.push_back(lerps_[first].index);
        return;
    }
    const std::size_t half = count / 2;
    // Left before right keeps the output in list order.
    Collect(2 * node, first, half, limit, time, out);
    Collect(2 * node + 1, first + half, half, limit, time, out);
}

}  // namespace Quillane::Player
