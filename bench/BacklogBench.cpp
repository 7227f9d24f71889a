#include "host/Host.h"
#include "host/ScopedContext.h"
#include "resources/ResourceSet.h"
#include "runtime/BacklogRecorder.h"
#include "runtime/Engine.h"
#include "runtime/Timeline.h"
#include "runtime/commands/UiCommands.h"
#include "tests/support/ChapterBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

namespace Quillane::Player {
namespace {

// Recording the 200 texts of a state (a speaker tag and a text with a variable tag each),
// as when the reader plays through it: the begin event, then every text's event (all at
// time 0, which a jump to the start of the state fires again).
void BacklogRecordState(benchmark::State& state) {
    Host::ScopedContext context;
    Host::Host host;
    host.CreateObject("Engine").AddComponent<Engine>();
    Engine::GetVariables()["player"] = "Ann";

    BacklogRecorder recorder;
    ResourceSet resources;
    Timeline timeline;
    timeline.AddEvent({}, 0.0f, [&](float) { recorder.BeginCommands(timeline, {}, resources); });
    for (int i = 0; i < 200; ++i) {
        auto line = Testing::Make<Commands::UI::Text>("t" + std::to_string(i), 0.0f);
        line->speaker = "<variable player/>";
        line->text = "Line " + std::to_string(i) + ", said to <variable player/> on the way home.";
        recorder.Apply(timeline, line, resources);
    }
    timeline.Tick(0.0f);
    for (auto _ : state) timeline.JumpTo(std::nullopt, true);
    state.counters["lines"] = 200;
    state.counters["bytes"] = static_cast<double>(recorder.GetBacklogText().size());
}
BENCHMARK(BacklogRecordState)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quillane::Player
