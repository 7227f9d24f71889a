#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "host/ui/Canvas.h"
#include "host/ui/Slider.h"
#include "ui/BacklogUI.h"
#include "ui/DynamicVScrollText.h"
#include "ui/GameTextUI.h"
#include "ui/GameUI.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <ctime>
#include <memory>
#include <string>

namespace Quillane::Player::UI {
namespace {

double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The story screen on a 720 × 1280 screen over the null device: all of our own work of a
// frame (typing, layout, gathering the quads, the meshes handed to the renderer) without
// the GPU's.
struct StoryScreen {
    Host::ScopedContext context;
    Host::Host host{context.Get()};
    GameUI* ui = nullptr;

    StoryScreen() {
        Host::Graphics::Install(context.Get(), std::make_shared<Host::NullDevice>(), 720, 1280);
        host.GetInput().SetScreenSize(720, 1280);
        ui = &GameUI::Create();
    }
};

// 228 visible characters with bold, italic and colour runs, typing out, four choices.
void BM_StoryScreenTypingFrame(benchmark::State& state) {
    StoryScreen screen;
    GameUI& ui = *screen.ui;
    std::string text;
    // 38 visible characters a sentence: six of them.
    for (int i = 0; i < 6; ++i)
        text += "The <b>lamp</b> is <i>dark</i> and the <color=#FFCC00>sea</color> is loud. ";
    ui.ShowTextBox(true);
    for (const char* choice : {"Climb the stairs", "Wait for Sam", "Call the harbour", "Go home"})
        ui.AddQuestion(choice, "", nullptr);
    GameTextUI& box = *ui._textBox;
    box.charsPerSecond = 1;
    // The allocations of the frames of a whole run, one character a frame to the end
    // (the line's own setup, made once when it is shown, not counted).
    auto typeWhole = [&] {
        ui.ShowText("Mira", text);
        std::uint64_t allocations = 0;
        while (box.typewriter) {
            const std::uint64_t before = Bench::AllocationCount();
            box.Type(1);
            ui._canvas->Rebuild(720, 1280);
            allocations += Bench::AllocationCount() - before;
        }
        return allocations;
    };
    // The first run rasters every glyph the frames show (the untyped rest in the plain
    // style too), as for a text already seen; the second is the one that counts.
    const std::uint64_t firstRun = typeWhole();
    const std::uint64_t wholeRun = typeWhole();
    ui.ShowText("Mira", text);
    const int length = box.typewriter->Length();
    int frame = 0;
    double cpu = 0;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const double start = ThreadCpuMilliseconds();
        const std::uint64_t before = Bench::AllocationCount();
        // One more character each frame, starting over before the end.
        box.typingTime = static_cast<float>(frame++ % length);
        box.Type(0.5f);
        ui._canvas->Rebuild(720, 1280);
        allocations += Bench::AllocationCount() - before;
        cpu += ThreadCpuMilliseconds() - start;
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = cpu / frames;
    // Counted around the frame's own work, not the benchmark loop's.
    state.counters["allocations/frame"] = static_cast<double>(allocations) / frames;
    state.counters["characters"] = length;
    state.counters["run_allocations"] = static_cast<double>(wholeRun);
    state.counters["first_run_allocations"] = static_cast<double>(firstRun);
    state.counters["quads"] = static_cast<double>(ui._canvas->Geometry().QuadCount());
}
BENCHMARK(BM_StoryScreenTypingFrame)->Unit(benchmark::kMicrosecond);

// A backlog of 10,000 lines scrolled from top to bottom: a frame of layout per step, the
// rows alive counted.
void BM_BacklogScroll(benchmark::State& state) {
    StoryScreen screen;
    GameUI& ui = *screen.ui;
    BacklogUI& backlog = *ui._backlog;
    backlog.Show(true);
    std::string text;
    for (int i = 0; i < 10000; ++i) text += "Line " + std::to_string(i) + " of what was read\n";
    backlog.SetContent(text);
    ui._canvas->Rebuild(720, 1280);
    DynamicVScrollText& list = *backlog._scrollView;
    Host::Slider& bar = *backlog._scrollbar;
    std::size_t mostRows = 0;
    int step = 0;
    for (auto _ : state) {
        bar.SetValue(1.0f - static_cast<float>(step++ % 1000) / 999.0f, false);
        ui._canvas->Rebuild(720, 1280);
        mostRows = std::max(mostRows, list.RowObjects());
    }
    state.counters["lines"] = static_cast<double>(list.lines.size());
    state.counters["rows_alive"] = static_cast<double>(mostRows);
    state.counters["rows_allowed"] = std::ceil(list.ViewportSize() / list.ItemSize()) + 1;
}
BENCHMARK(BM_BacklogScroll)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillane::Player::UI
