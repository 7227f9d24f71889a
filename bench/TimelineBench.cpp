#include "bench/AllocationCounter.h"
#include "runtime/Timeline.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using Quillane::Player::Easing;
using Quillane::Player::Timeline;

constexpr float Length = 60.0f;
constexpr float Frame = 1.0f / 30.0f;

// One frame of a long state: events (the second argument) and a tenth as many lerps over
// a minute, a quarter of the lerps with a priority, ticked at 30 frames a second and
// rewound before the end to the second given as first argument (0: the whole minute; 50:
// the last seconds, the end of the segment, behind nearly every event).
void TimelineTick(benchmark::State& state) {
    const auto rewindTo = static_cast<float>(state.range(0));
    const auto events = static_cast<int>(state.range(1));
    const int lerps = events / 10;
    Timeline timeline;
    float sink = 0.0f;
    const auto callback = [&sink](float value) { sink += value; };
    for (int i = 0; i < events - 1; ++i) {
        timeline.AddEvent("e" + std::to_string(i), Length * static_cast<float>(i) / events, callback);
    }
    for (int i = 0; i < lerps; ++i) {
        const float start = Length * static_cast<float>(i) / lerps;
        const float duration = 0.5f + static_cast<float>(i % 6) * 0.5f;
        const int32_t priority = i % 4 == 0 ? 1 + i % 3 : 0;
        timeline.AddLerp("", start, duration, static_cast<Easing>(i % 23), callback, priority);
    }
    timeline.AddEvent("rewind", rewindTo, callback);
    timeline.JumpTo(std::nullopt, false);
    timeline.Tick(0.0f);
    timeline.JumpTo("rewind", false);

    const int32_t rewindAt = Timeline::ToMilliseconds(Length - 1.0f);
    const auto tick = [&] {
        timeline.Tick(Frame);
        if (timeline.Position() >= rewindAt) timeline.JumpTo("rewind", false);
    };
    // One pass through the whole state first, so scratch lists reach their final size.
    for (int i = 0; i < 2000; ++i) tick();

    const std::uint64_t allocationsBefore = Quillane::Bench::AllocationCount();
    for (auto _ : state) tick();
    const std::uint64_t allocations = Quillane::Bench::AllocationCount() - allocationsBefore;
    benchmark::DoNotOptimize(sink);
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(TimelineTick)->ArgNames({"rewind", "events"})->ArgsProduct({{0, 50}, {2000, 8000}});

}  // namespace
