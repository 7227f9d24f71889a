#include "bench/AllocationCounter.h"
#include "host/HttpHeaders.h"
#include "host/HttpTransport.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Quillane::Host::HttpHeaders;
using Quillane::Host::HttpTransport;

// The frame loop polls every frame, most of them with nothing in flight.
void BM_HttpPollIdle(benchmark::State& state) {
    HttpTransport transport;
    const std::uint64_t before = Quillane::Bench::AllocationCount();
    for (auto _ : state) transport.Poll();
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(Quillane::Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HttpPollIdle);

// A reply's "X-Status" looked up among the twenty-odd fields a server sends, in lower case.
void BM_HttpHeadersFind(benchmark::State& state) {
    HttpHeaders headers;
    for (int i = 0; i < 20; ++i) headers.Add("x-filler-header-" + std::to_string(i), "value");
    headers.Add("x-status", "1");
    for (auto _ : state) benchmark::DoNotOptimize(headers.Find("X-Status"));
}
BENCHMARK(BM_HttpHeadersFind);

}  // namespace
