#include <benchmark/benchmark.h>

#include <string>

#include "bench/AllocationCounter.h"
#include "runtime/Command.h"
#include "runtime/RuntimeRecords.h"

namespace {

using Quillane::Player::RuntimeRecords;

// Every record the loader creates starts with a fresh id, so this is paid per command.
void BM_CommandNewId(benchmark::State& state) {
    const std::uint64_t before = Quillane::Bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(Quillane::Player::Command::NewId());
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(Quillane::Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CommandNewId);

// What the reader does for each object of a chapter file: look the class up, create it.
void BM_CreateRecordByName(benchmark::State& state) {
    const std::string name =
        state.range(0) == 0 ? "Quillane.Player.Commands.Jump" : "Quillane.Player.Commands.QTE.Rythm";
    const std::uint64_t before = Quillane::Bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(RuntimeRecords().Find(name)->Create());
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(Quillane::Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
    state.SetLabel(name);
}
BENCHMARK(BM_CreateRecordByName)->Arg(0)->Arg(1);

}  // namespace
