#include "bench/AllocationCounter.h"
#include "runtime/Timeline.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

using Quillane::Player::Easing;
using Quillane::Player::Timeline;

constexpr int Events = 2000;
constexpr int Lerps = 200;
constexpr float Length = 60.0f;
constexpr float Frame = 1.0f / 30.0f;

// One frame of a long state: 2,000 events and 200 lerps over a minute, a quarter of the
// lerps with a priority, ticked at 30 frames a second and rewound before the end to the
// second given as argument (0: the whole minute; 50: the last seconds, where a step walks
// nearly every event).
void TimelineTick(benchmark::State& state) {
    const auto rewindTo = static_cast<float>(state.range(0));
    Timeline timeline;
    float sink = 0.0f;
    const auto callback = [&sink](float value) { sink += value; };
    for (int i = 0; i < Events - 1; ++i) {
        timeline.AddEvent("e" + std::to_string(i), Length * static_cast<float>(i) / Events, callback);
    }
    for (int i = 0; i < Lerps; ++i) {
        const float start = Length * static_cast<float>(i) / Lerps;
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
BENCHMARK(TimelineTick)->Arg(0)->Arg(50);

}  // namespace
