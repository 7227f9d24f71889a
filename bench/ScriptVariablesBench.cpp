/*
 * Times the project's own evaluation of script conditions and sums against pugixml's XPath engine.
 * ScriptVariables is measured with a filled variable table, while XPathNumber and pugixml get the
 * same two ready-made texts, so their figures compare directly. Setup stays outside the timed
 * loops. Where allocations are reported, a counter is read just before the loop and the difference
 * is averaged over the iterations.
 */
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdlib>

#include "bench/AllocationCounter.h"
#include "runtime/ScriptVariables.h"
#include "runtime/XPathNumber.h"

namespace {

using Quillane::Player::ScriptVariables;
using Quillane::Player::XPathNumber;

// The XPath text a typical condition's arithmetic half becomes, and a longer sum.
constexpr const char* comparison = "number(5  >  2 )";
// By XPath precedence this is 8 * 2 div 4 = 4, less 7 mod 3 = 1, giving 3; 3 > 2 is true, which
// number() turns into 1.
constexpr const char* arithmetic = "number(( 5  +  3 )  *  2  div  4  -  7  mod  3 > 2)";

// The reading in before has to be taken after any warm-up, or setup allocations are spread over
// the iterations. kAvgIterations does the division, so the raw difference is passed.
void ReportAllocations(benchmark::State& state, std::uint64_t before) {
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(Quillane::Bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}

void BM_ScriptVariables_Compare(benchmark::State& state) {
    ScriptVariables variables;
    variables.Table() = {{"a", "5"}, {"b", "x"}};
    benchmark::DoNotOptimize(variables.Compare(R"(a > 2 && b == "x")"));  // warms the reused buffer
    const std::uint64_t before = Quillane::Bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(variables.Compare(R"(a > 2 && b == "x")"));
    ReportAllocations(state, before);
}
BENCHMARK(BM_ScriptVariables_Compare);

void BM_ScriptVariables_EvalInt(benchmark::State& state) {
    ScriptVariables variables;
    variables.Table() = {{"a", "5"}, {"b", "3"}};
    // With a = 5 and b = 3 this is the same sum as the arithmetic text without its final
    // comparison.
    benchmark::DoNotOptimize(variables.EvalInt("(a + b) * 2 / 4 - 7 % b"));
    const std::uint64_t before = Quillane::Bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(variables.EvalInt("(a + b) * 2 / 4 - 7 % b"));
    ReportAllocations(state, before);
}
BENCHMARK(BM_ScriptVariables_EvalInt);

void BM_ScriptVariables_XPathOurs(benchmark::State& state, const char* expression) {
    const std::uint64_t before = Quillane::Bench::AllocationCount();
    for (auto _ : state) benchmark::DoNotOptimize(XPathNumber::Evaluate(expression));
    ReportAllocations(state, before);
}
// The first comparison only names the case in the report; the second is the constant passed as
// expression.
BENCHMARK_CAPTURE(BM_ScriptVariables_XPathOurs, comparison, comparison);
BENCHMARK_CAPTURE(BM_ScriptVariables_XPathOurs, arithmetic, arithmetic);

// pugixml allocates through its own functions, not operator new; these count them.
std::uint64_t pugixmlAllocations = 0;
void* CountingAllocate(std::size_t size) {
    ++pugixmlAllocations;
    return std::malloc(size);
}

// As the script language needs it: every text compiled anew, then evaluated once.
void BM_ScriptVariables_XPathPugixml(benchmark::State& state, const char* expression) {
    pugi::xml_document document;
    document.load_string("<r/>");
    // The document is loaded before the swap, so its memory is not counted and belongs to the
    // functions saved here, which must be back in place when it is destroyed.
    const auto allocate = pugi::get_memory_allocation_function();
    const auto deallocate = pugi::get_memory_deallocation_function();
    pugi::set_memory_management_functions(CountingAllocate, std::free);
    // pugixmlAllocations is not reset between runs, so only its difference means anything.
    const std::uint64_t before = Quillane::Bench::AllocationCount() + pugixmlAllocations;
    for (auto _ : state) {
        // Being local to the loop body, each query is freed by std::free before the old functions
        // return.
        const pugi::xpath_query query(expression);
        benchmark::DoNotOptimize(query.evaluate_number(document));
    }
    state.counters["allocs/iter"] = benchmark::Counter(
        static_cast<double>(Quillane::Bench::AllocationCount() + pugixmlAllocations - before),
        benchmark::Counter::kAvgIterations);
    pugi::set_memory_management_functions(allocate, deallocate);
}
BENCHMARK_CAPTURE(BM_ScriptVariables_XPathPugixml, comparison, comparison);
BENCHMARK_CAPTURE(BM_ScriptVariables_XPathPugixml, arithmetic, arithmetic);

// pugixml's evaluation alone, with the query compiled once, for reference.
void BM_ScriptVariables_XPathPugixmlCompiled(benchmark::State& state, const char* expression) {
    pugi::xml_document document;
    document.load_string("<r/>");
    const pugi::xpath_query query(expression);
    for (auto _ : state) benchmark::DoNotOptimize(query.evaluate_number(document));
}
BENCHMARK_CAPTURE(BM_ScriptVariables_XPathPugixmlCompiled, comparison, comparison);
BENCHMARK_CAPTURE(BM_ScriptVariables_XPathPugixmlCompiled, arithmetic, arithmetic);

}  // namespace
