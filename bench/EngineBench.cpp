#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "resources/TypedResource.h"
#include "resources/providers/ResProviders.h"
#include "runtime/Audio.h"
#include "runtime/BacklogRecorder.h"
#include "runtime/Content.h"
#include "runtime/Engine.h"
#include "runtime/Experimental.h"
#include "runtime/General.h"
#include "runtime/InputHandler.h"
#include "runtime/ModuleComponent.h"
#include "runtime/QTE.h"
#include "runtime/commands/FlowCommands.h"
#include "runtime/commands/Scene2DCommands.h"
#include "runtime/commands/UiCommands.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/ProbeModule.h"
#include "tests/support/RecordingGameUi.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace Quillane::Player {
namespace {

class NoFiles final : public ResProvider {
public:
    void LoadDataImplementation(const std::string&, BytesCallback onLoaded) override {
        onLoaded(std::nullopt);
    }
};

class Clip final : public TypedResource<std::shared_ptr<int>> {
public:
    void Load(const std::vector<std::string>&, Completion onComplete) override {
        Value = std::make_shared<int>(1);
        onComplete();
    }
    void Release() override { Value.reset(); }
};

// A module of the usual shape: collects its files, schedules its commands and takes taps;
// its per-frame work is a little arithmetic. It plays the video commands, which no
// built-in module of the benchmark handles, so its files are its own.
template <int Tag>
class Worker final : public ModuleComponent, public InputHandler {
public:
    void CollectResources(const CommandList& commands, IResourceRegistry& registry) override {
        for (const auto& command : commands) {
            if (auto* sound = dynamic_cast<const Commands::Scene2D::Video*>(command.get()))
                registry.Add<Clip>({sound->path});
        }
    }
    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& resources) override {
        auto* sound = dynamic_cast<const Commands::Scene2D::Video*>(command.get());
        if (!sound) return false;
        std::shared_ptr<int> clip = resources.Get<std::shared_ptr<int>>({sound->path});
        timeline.AddEvent(command->id, command->startTime,
                          [this, clip](float) { played += clip ? *clip : 0; });
        return true;
    }
    void UpdateModule(Timeline& timeline, float dt) override { elapsed += dt + timeline.Speed() * 0.0f; }
    bool IsBlockingInput() override { return false; }
    bool OnInput(float, float, int, int) override { return false; }

    int played = 0;
    float elapsed = 0.0f;
};

struct Story {
    Story() : engine(host.CreateObject("Engine").AddComponent<Engine>()) {
        ResProviders::SetCurrent(std::make_shared<NoFiles>());
        // The built-in modules, as the player registers them.
        host.CreateObject("Content").AddComponent<Content>();
        host.CreateObject("QTE").AddComponent<QTE>();
        host.CreateObject("Audio").AddComponent<Audio>();
        host.CreateObject("General").AddComponent<General>();
        host.CreateObject("Experimental").AddComponent<Experimental>();
        Engine::RegisterModule(std::make_shared<BacklogRecorder>(), true, 0);
        Content::SetGameUi(&screen);
        host.CreateObject("W1").AddComponent<Worker<1>>();
        host.CreateObject("W2").AddComponent<Worker<2>>();
        host.CreateObject("W3").AddComponent<Worker<3>>();
        input.SetScreenSize(1280, 720);
    }
    ~Story() {
        Content::SetGameUi(nullptr);
        ResProviders::Reset();
    }

    Host::ScopedContext context;
    Host::Host host;
    Testing::Journal journal;
    Testing::RecordingGameUi screen{journal, host.GetClock()};
    Engine& engine;
    Host::Input input;
};

using Testing::Make;

// (a) One state of 500 commands, prepared again and again: expansion of 100 dialogue
// lines, collection and take-over of 100 files (loaded once, before the loop), every
// module's Apply, installation and the first Tick.
void EnginePrepareState(benchmark::State& state) {
    Story story;
    auto chapter = std::make_shared<Chapter>();
    auto playing = std::make_shared<Chapter::CommandState>();
    playing->id = "S";
    for (int i = 0; i < 100; ++i) {
        const float t = static_cast<float>(i);
        const std::string n = std::to_string(i);
        auto line = Make<Commands::Content>("line" + n, t + 0.5f);
        line->speaker = "Ann";
        line->text = "A line of dialogue";
        auto sound = Make<Commands::Scene2D::Video>("video" + n, t + 0.1f);
        sound->path = "video/" + n + ".mp4";
        auto expression = Make<Commands::Expression>("expr" + n, t + 0.2f);
        expression->expression = "n++";
        playing->commands.push_back(Make<Commands::UI::HideText>("hide" + n, t));
        playing->commands.push_back(std::move(sound));
        playing->commands.push_back(std::move(expression));
        playing->commands.push_back(Make<Commands::UI::HideText>("label" + n, t + 0.3f));
        playing->commands.push_back(std::move(line));
    }
    chapter->states.push_back(playing);
    Engine::SetChapter(chapter, {});
    Engine::Jump("S", true, {});
    for (auto _ : state) Engine::Jump("S", true, {});
    benchmark::DoNotOptimize(story.engine.CurrentTimeline().EndSeconds());
    state.counters["commands"] = static_cast<double>(playing->commands.size());
}
BENCHMARK(EnginePrepareState)->Unit(benchmark::kMicrosecond);

// (b) The steady frame of the driver with the built-in modules (Content, QTE, Audio,
// General, Experimental, the backlog) and three workers, ticked
// at 30 frames a second. Argument 0: the reader is reading, the state holds at a wait.
// Argument 1: a minute of 2,000 events with a file-playing command every half second, looping through two
// jumps (the timeline's walk over the events dominates there).
void EngineFrame(benchmark::State& state) {
    const bool busy = state.range(0) != 0;
    Story story;
    auto chapter = std::make_shared<Chapter>();
    auto playing = std::make_shared<Chapter::CommandState>();
    playing->id = "S";
    auto toMiddle = Make<Commands::Jump>("toMiddle", 0.001f);
    toMiddle->nextID = "middle";
    playing->commands.push_back(Make<Commands::UI::HideText>("start", 0.0f));
    playing->commands.push_back(toMiddle);
    playing->commands.push_back(Make<Commands::UI::HideText>("middle", 0.002f));
    for (int i = 0; i < 2000; ++i) {
        const float t = 0.01f + 59.0f * static_cast<float>(i) / 2000.0f;
        if (i % 15 == 0) {
            auto sound = Make<Commands::Scene2D::Video>("video" + std::to_string(i), t);
            sound->path = "video/" + std::to_string(i % 4) + ".mp4";
            playing->commands.push_back(std::move(sound));
        } else {
            playing->commands.push_back(Make<Commands::UI::HideText>("e" + std::to_string(i), t));
        }
    }
    if (busy) {
        auto toStart = Make<Commands::Jump>("toStart", 59.5f);
        toStart->nextID = "start";
        playing->commands.push_back(toStart);
    } else {
        playing->commands.push_back(Make<Commands::UI::WaitInput>("wait", 59.5f));
    }
    chapter->states.push_back(playing);
    Engine::SetChapter(chapter, {});
    Engine::Jump("S", true, {});

    const float dt = 1.0f / 30.0f;
    // Two passes through the loop first, so every scratch list has its final size.
    for (int i = 0; i < 3700; ++i) story.engine.UpdateFrame(dt, story.input);
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) story.engine.UpdateFrame(dt, story.input);
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(EngineFrame)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace Quillane::Player
