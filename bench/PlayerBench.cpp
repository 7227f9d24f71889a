#include "bench/AllocationCounter.h"
#include "tests/support/TempDir.h"
#include "tools/player/ConsoleView.h"
#include "tools/player/PlayerSession.h"
#include "tools/player/StorySource.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <string>

namespace Quillane::Tools {
namespace {

// One frame of the player on the demo story, with the console view writing nowhere:
// the engine's frame with its modules, the story screen's typewriter and the view. The
// first line types for about a second and a half of the frames, then the story waits.
void PlayerFrame(benchmark::State& state) {
    Testing::TempDir folder;
    std::ostream nowhere(nullptr);
    ConsoleView view(nowhere, false);
    std::string error;
    auto story = StorySource::Open(BENCH_DEMO_STORY, error);
    if (!story) {
        state.SkipWithError(error.c_str());
        return;
    }
    PlayerSession session(std::move(*story), folder.Path(), view, 5, {});
    if (const auto failure = session.Start(1, 1)) {
        state.SkipWithError(failure->c_str());
        return;
    }
    for (int frame = 0; frame < 90; ++frame) session.Frame();
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) session.Frame();
    state.counters["allocs/frame"] = benchmark::Counter(
        static_cast<double>(Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(PlayerFrame)->Unit(benchmark::kMicrosecond);

// A save point as the reader taps on: the save record serialized and written to the store
// (with its backup), then the backlog.
void PlayerSavePoint(benchmark::State& state) {
    Testing::TempDir folder;
    std::ostream nowhere(nullptr);
    ConsoleView view(nowhere, false);
    std::string error;
    auto story = StorySource::Open(BENCH_DEMO_STORY, error);
    if (!story) {
        state.SkipWithError(error.c_str());
        return;
    }
    PlayerSession session(std::move(*story), folder.Path(), view, 5, {});
    if (const auto failure = session.Start(1, 1)) {
        state.SkipWithError(failure->c_str());
        return;
    }
    for (auto _ : state) session.SaveAndLeave();
}
BENCHMARK(PlayerSavePoint)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillane::Tools
