#include "bench/AllocationCounter.h"
#include "host/ScopedContext.h"
#include "host/text/TextService.h"

#include <benchmark/benchmark.h>

#include <string>

namespace Quillane::Host {
namespace {

// One line of the story shaped at 24 pixels, its glyphs already rastered: a Latin line in
// the default font, and one of Chinese, Japanese and Korean with Latin names, whose
// letters come from the font that has them.
void BM_ShapeLine(benchmark::State& state) {
    ScopedContext context;
    TextService& text = TextService::Current();
    const FontId font = text.DefaultFont();
    std::string line;
    for (int i = 0; i < 4; ++i)
        line += state.range(0) == 0
                    ? "Mira looks at the lamp and the sea, and says nothing at all. "
                    // "Mira 看着灯和海，什么也没说。ミラは海を見た。미라는 바다를 봤다. "
                    : "Mira \xE7\x9C\x8B\xE7\x9D\x80\xE7\x81\xAF\xE5\x92\x8C\xE6\xB5\xB7\xEF\xBC"
                      "\x8C\xE4\xBB\x80\xE4\xB9\x88\xE4\xB9\x9F\xE6\xB2\xA1\xE8\xAF\xB4\xE3\x80\x82"
                      "\xE3\x83\x9F\xE3\x83\xA9\xE3\x81\xAF\xE6\xB5\xB7\xE3\x82\x92\xE8\xA6\x8B\xE3"
                      "\x81\x9F\xE3\x80\x82\xEB\xAF\xB8\xEB\x9D\xBC\xEB\x8A\x94 \xEB\xB0\x94\xEB"
                      "\x8B\xA4\xEB\xA5\xBC \xEB\xB4\xA4\xEB\x8B\xA4. ";
    ShapedRun run;
    text.Shape(line, font, 24, run);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = Bench::AllocationCount();
        text.Shape(line, font, 24, run);
        allocations += Bench::AllocationCount() - before;
        benchmark::DoNotOptimize(run.advance);
    }
    int fromOthers = 0;
    for (const PlacedGlyph& glyph : run.glyphs) fromOthers += glyph.font != font ? 1 : 0;
    state.counters["glyphs"] = static_cast<double>(run.glyphs.size());
    state.counters["from_other_fonts"] = fromOthers;
    state.counters["allocations/shape"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ShapeLine)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillane::Host
