#include "bench/AllocationCounter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "runtime/Content.h"
#include "runtime/Engine.h"
#include "runtime/PlayerSettings.h"
#include "runtime/commands/UiCommands.h"
#include "tests/support/ChapterBuilder.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace Quillane::Player {
namespace {

// A story screen that only keeps what a screen would need to draw.
class QuietScreen final : public GameUiSink {
public:
    void ShowTextBox(bool visible) override { boxShown = visible; }
    void ShowText(std::string_view speaker, std::string_view text) override {
        lines += speaker.size() + text.size();
    }
    void SetTextBackgroundAlpha(float) override {}
    void CompleteText() override {}
    bool IsTextComplete() override { return true; }
    void ShowAutoMode(bool) override {}
    void ShowReadyIcon(bool visible) override { ready = visible; }
    void ClearQuestions() override {}
    void AddQuestion(std::string_view, std::string_view, Action) override {}
    void CloseModals() override {}
    void ShowModal(std::string_view, std::string_view, Action) override {}
    void ShowYesNoModal(std::string_view, std::string_view, Action, Action) override {}

    std::size_t lines = 0;
    bool boxShown = false;
    bool ready = false;
};

// The frame loop with the Content module reading one state of two lines. Argument 0: the reader is reading
// (auto mode off, the state holds). Argument 1: auto mode without a delay, so every frame shows a line,
// reaches its wait (its events are at time 0, which even the still frames after a jump fire) and goes on.
void ContentFrame(benchmark::State& state) {
    const bool reading = state.range(0) == 0;
    Host::ScopedContext context;
    Host::Host host;
    host.CreateObject("Engine").AddComponent<Engine>();
    host.CreateObject("Content").AddComponent<Content>();
    QuietScreen screen;
    Content::SetGameUi(&screen);

    // Two lines, each with its wait, the second going back to the first: a jump to a label
    // of the segment being played would change nothing.
    CommandList commands;
    for (const char* id : {"line", "line2"}) {
        auto line = Testing::Make<Commands::UI::Text>(id, 0.0f);
        line->speaker = "Ann";
        line->text = "A line of dialogue for <variable player/> to read, of about sixty characters.";
        auto wait = Testing::Make<Commands::UI::WaitInput>(std::string(id) + "-wait", 0.0f);
        wait->nextID = commands.empty() ? "line2" : "line";
        commands.push_back(line);
        commands.push_back(wait);
    }
    auto chapter = std::make_shared<Chapter>();
    auto playing = std::make_shared<Chapter::CommandState>();
    playing->id = "S";
    playing->commands = commands;
    chapter->states.push_back(playing);
    Engine::SetChapter(chapter, [] { Engine::GetVariables()["player"] = "Sam"; });
    PlayerSettings settings;
    settings.textSpeed = 1.5f;
    Engine::ApplySettings(&settings);
    Engine::ConfigureContent(!reading, true, true);
    Engine::Jump("S", true, {});

    host.RunFrames(30);
    const std::size_t linesBefore = screen.lines;
    const std::uint64_t allocationsBefore = Bench::AllocationCount();
    for (auto _ : state) host.RunFrame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(Bench::AllocationCount() - allocationsBefore) / frames);
    state.counters["text bytes/frame"] =
        benchmark::Counter(static_cast<double>(screen.lines - linesBefore) / frames);
    Content::SetGameUi(nullptr);
}
BENCHMARK(ContentFrame)->Arg(0)->Arg(1)->Unit(benchmark::kNanosecond);

}  // namespace
}  // namespace Quillane::Player
