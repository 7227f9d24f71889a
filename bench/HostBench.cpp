#include "bench/AllocationCounter.h"
#include "host/Completion.h"
#include "host/Host.h"
#include "host/ScopedContext.h"

#include <benchmark/benchmark.h>

namespace Quillane::Host {
namespace {

class Spinner : public Component {
public:
    float angle = 0.0f;

protected:
    void Update() override { angle += 0.5f; }
    void LateUpdate() override { angle *= 0.999f; }
};

Step Ticker(int& ticks) {
    for (;;) {
        co_await NextFrame();
        ++ticks;
    }
}

Step Waiter(Completion<> never) {
    co_await never;
}

// One frame of a busy scene: objects with components, steps waiting a frame at a time
// and steps waiting for a callback that does not come.
void BM_HostFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    ScopedContext context;
    Host host;
    int ticks = 0;
    Completion<> never;
    for (int i = 0; i < objects; ++i) {
        GameObject& object = host.CreateObject("object");
        for (int c = 0; c < 3; ++c) object.AddComponent<Spinner>();
        object.StartStep(Ticker(ticks));
        host.StartStep(Waiter(never));
    }
    host.RunFrames(2);
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) host.RunFrame();
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(BM_HostFrame)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace
}  // namespace Quillane::Host
