/*
 * Measures the time and allocations of moving from one resource set to the next when the two
 * overlap. The old set is prepared with the clock paused, and the allocation counter brackets just
 * the change itself.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "resources/ResourceSet.h"

namespace {

using Quillane::Player::ResourceSet;
using Quillane::Player::TypedResource;

// A resource with no file behind it: Load sets the value and completes before it returns, so the
// benchmark never has to wait.
class Picture : public TypedResource<std::shared_ptr<int>> {
public:
    void Load(const std::vector<std::string>&, Completion onComplete) override {
        Value = std::make_shared<int>(1);
        onComplete();
    }
    void Release() override { Value.reset(); }
};

// Makes one single-name list per picture: Names(50, 100) gives picture50 to picture149, which
// shares 50 to 99 with Names(0, 100).
std::vector<std::vector<std::string>> Names(int from, int count) {
    std::vector<std::vector<std::string>> names;
    for (int i = from; i < from + count; ++i)
        names.push_back({"images/picture" + std::to_string(i) + ".png"});
    return names;
}

// One state change of a scene with 100 pictures, half of them shared with the state
// before: collect, take over, load, fetch every picture, release the old set.
void BM_ResourceSetStateChange(benchmark::State& state) {
    const auto before = Names(0, 100);
    const auto after = Names(50, 100);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ResourceSet previous;
        previous.SetLimit<Picture>(3);
        for (const auto& names : before) previous.Add<Picture>(names);
        previous.Load([] {});
        state.ResumeTiming();
        const std::uint64_t start = Quillane::Bench::AllocationCount();

        ResourceSet next;
        for (const auto& names : after) next.Add<Picture>(names);
        // Comes before Load and before previous is released, while the old set still holds its
        // pictures.
        next.TakeOver(&previous, true);
        next.Load([] {});
        for (const auto& names : after) benchmark::DoNotOptimize(next.Get<std::shared_ptr<int>>(names));
        previous.ReleaseAll();

        allocations += Quillane::Bench::AllocationCount() - start;
        state.PauseTiming();
        next.ReleaseAll();
        state.ResumeTiming();
    }
    // kAvgIterations makes the library divide the sum by the iteration count.
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ResourceSetStateChange);

}  // namespace
