#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Camera.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "host/text/TextMesh.h"
#include "host/text/TextService.h"

#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>

namespace Quillane::Host {
namespace {

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// 2,000 drawn glyphs (spaces are not drawn) in 40 lines of 50, words of a story; the
// last letter given, so that a label can take another text each frame whose glyphs are
// all cached.
std::string Text(char last) {
    const std::string words = "The lamp by the harbour is dark and the sea is loud. ";
    std::string text;
    std::size_t next = 0;
    for (int line = 0; line < 40; ++line) {
        for (int glyphs = 0; glyphs < 49;) {
            const char c = words[next++ % words.size()];
            text += c;
            if (c != ' ') ++glyphs;
        }
        text += line == 39 ? last : 'x';
        if (line < 39) text += '\n';
    }
    return text;
}

// A portrait screen over the null device (our CPU part only) with one camera and one
// text of 2,000 glyphs, drawn once so that every glyph is in the atlas.
struct TextScene {
    ScopedContext context;
    Host host{context.Get()};
    Graphics* graphics = nullptr;
    TextMesh* text = nullptr;

    TextScene() {
        graphics = &Graphics::Install(context.Get(), std::make_shared<NullDevice>(), 720, 1280);
        GameObject& cameraObject = host.CreateObject("camera");
        cameraObject.GetTransform().SetLocalPosition({0, 0, -10});
        cameraObject.AddComponent<Camera>().SetOrthographicSize(640);
        text = &host.CreateObject("label").AddComponent<TextMesh>();
        text->SetFontSize(18);
        text->SetAnchor(TextAnchor::MiddleCenter);
        for (const char last : {'a', 'b'}) {
            text->SetText(Text(last));
            Frame();
        }
    }

    void Frame() {
        host.RunFrame();
        graphics->RenderFrame();
    }
};

void Report(benchmark::State& state, double cpu, std::uint64_t allocationsBefore, std::size_t glyphs) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / frames;
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) / frames);
    state.counters["glyphs"] = static_cast<double>(glyphs);
}

// A label showing the same text frame after frame, its text set again each frame as a
// node filled from a variable does.
void BM_CachedTextFrame(benchmark::State& state) {
    TextScene scene;
    const std::string text = Text('b');
    double cpu = 0;
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        scene.text->SetText(text);
        scene.Frame();
        cpu += ThreadCpuMilliseconds() - start;
    }
    Report(state, cpu, before, scene.text->GlyphCount());
}
BENCHMARK(BM_CachedTextFrame)->Unit(benchmark::kMicrosecond);

// The label taking one of two texts it has shown before, every frame: shaping, line
// breaking and the mesh built again over cached glyphs, then drawn.
void BM_CachedTextReshapeFrame(benchmark::State& state) {
    TextScene scene;
    const std::string texts[2] = {Text('a'), Text('b')};
    int frame = 0;
    double cpu = 0;
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        scene.text->SetText(texts[frame++ % 2]);
        scene.Frame();
        cpu += ThreadCpuMilliseconds() - start;
    }
    Report(state, cpu, before, scene.text->GlyphCount());
}
BENCHMARK(BM_CachedTextReshapeFrame)->Unit(benchmark::kMicrosecond);

// The service alone: 2,000 cached glyphs shaped into a reused run.
void BM_CachedTextShape(benchmark::State& state) {
    TextScene scene;
    TextService& service = TextService::Current();
    const FontId font = service.DefaultFont();
    const std::string text = Text('a');
    ShapedRun run;
    service.Shape(text, font, 18, run);
    double cpu = 0;
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        service.Shape(text, font, 18, run);
        benchmark::DoNotOptimize(run.glyphs.data());
        cpu += ThreadCpuMilliseconds() - start;
    }
    Report(state, cpu, before, run.glyphs.size());
}
BENCHMARK(BM_CachedTextShape)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillane::Host
