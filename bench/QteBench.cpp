#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "runtime/Engine.h"
#include "runtime/QTE.h"
#include "runtime/commands/QteCommands.h"
#include "tests/support/ChapterBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace Quillane::Player {
namespace {

// The frame of the driver while the reader taps at a Count that does not end: the QTE
// module reads the press and steps the game every frame, taps on every other frame.
void QteCountFrame(benchmark::State& state) {
    Host::ScopedContext context;
    Host::Host host;
    Engine& engine = host.CreateObject("Engine").AddComponent<Engine>();
    QTE& qte = host.CreateObject("QTE").AddComponent<QTE>();
    Host::Input& input = host.GetInput();
    input.SetScreenSize(1280, 720);

    auto game = Testing::Make<Commands::QTE::Count>("q", 0.0f);
    game->count = 1;
    game->time = 1.0e9f;
    game->nextID = "S";
    auto chapter = std::make_shared<Chapter>();
    auto playing = std::make_shared<Chapter::CommandState>();
    playing->id = "S";
    playing->commands.push_back(game);
    chapter->states.push_back(playing);
    Engine::SetChapter(chapter, {});
    Engine::Jump("S", true, {});

    const float dt = 1.0f / 30.0f;
    bool tap = false;
    for (int i = 0; i < 10; ++i) engine.UpdateFrame(dt, input);
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) {
        input.BeginFrame();
        if ((tap = !tap)) input.PressPrimary(640, 360);
        engine.UpdateFrame(dt, input);
    }
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
    benchmark::DoNotOptimize(qte.RunningCount()->Presses());
}
BENCHMARK(QteCountFrame)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace Quillane::Player
