// Loading a packed story chapter of 10,000 commands of the real command classes
// (inflate + decode + object creation), against zlib inflate alone of the same file.
// Target: at most 2.5 times inflate.

#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/ZlibBody.h"
#include "resources/binary/BinarySerializer.h"
#include "runtime/Chapter.h"
#include "runtime/RuntimeRecords.h"
#include "runtime/commands/AudioCommands.h"
#include "runtime/commands/FlowCommands.h"
#include "runtime/commands/Scene2DCommands.h"
#include "runtime/commands/UiCommands.h"

namespace Quillane::Bench {
namespace {

using namespace Player;

// The command depends only on i, so the chapter is the same on every run. Six consecutive indices
// give two dialogue lines and one each of the other four kinds; over 10,000 indices that makes
// 3,334 dialogue lines, 1,667 moves, 1,667 choices, 1,666 music commands and 1,666 expressions.
std::shared_ptr<Command> MakeCommand(int i) {
    static const char* speakers[] = {"Mira", "Keeper", "", "Sam"};
    static const char* objects[] = {"bg_harbour", "mira", "keeper", "fog"};
    std::shared_ptr<Command> command;
    switch (i % 6) {
        case 0:
        case 1: {
            auto line = std::make_shared<Commands::Content>();
            line->speaker = speakers[i % 4];
            line->text = "Line " + std::to_string(i) + ": the fog rolled in over the harbour again.";
            command = line;
            break;
        }
        case 2: {
            auto move = std::make_shared<Commands::Scene2D::MoveObjectXY>();
            move->objectID = objects[i % 4];
            move->x = static_cast<float>(i % 720);
            move->y = static_cast<float>(i % 1280);
            move->time = 0.5f;
            move->easing = static_cast<Easing>(i % 23);
            command = move;
            break;
        }
        case 3: {
            auto choice = std::make_shared<Commands::UI::Choice>();
            choice->condition = "lamps > " + std::to_string(i % 5);
            // Integer division gives the number of the state that ChapterFile puts this command
            // in: 345 becomes "state-3".
            choice->nextID = "state-" + std::to_string(i / 100);
            choice->SetText("Option " + std::to_string(i));
            command = choice;
            break;
        }
        case 4: {
            auto music = std::make_shared<Commands::Audio::PlayBGM>();
            music->name = "music/theme-" + std::to_string(i % 8) + ".ogg";
            music->fadeTime = 2.0f;
            command = music;
            break;
        }
        default: {
            auto expression = std::make_shared<Commands::Expression>();
            expression->expression = "count = count + " + std::to_string(i % 9);
            command = expression;
            break;
        }
    }
    // Start times restart with each state and rise within it from 0 to 9.9: command 345 starts at
    // about 4.5.
    command->startTime = static_cast<float>(i % 100) * 0.1f;
    return command;
}

// The file is built on the first call and kept, so callers share one buffer and pay for the
// building once.
const std::vector<std::uint8_t>& ChapterFile() {
    static const std::vector<std::uint8_t> file = [] {
        Chapter chapter;
        for (int s = 0; s < 100; ++s) {
            auto state = std::make_shared<Chapter::CommandState>();
            // The index runs from 0 to 9,999 without a gap, 100 per state; MakeCommand's i / 100
            // and i % 100 rely on that.
            for (int c = 0; c < 100; ++c) state->commands.push_back(MakeCommand(s * 100 + c));
            chapter.states.push_back(state);
        }
        return BinarySerializer::Serialize(chapter).value();
    }();
    return file;
}

void BM_ChapterLoadVersusInflate(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto& file = ChapterFile();
    // Sized before the loop and reused, so the inflate time holds no allocation of this buffer.
    std::vector<std::uint8_t> body(BodySize(file));
    Clock::duration inflate{};
    Clock::duration load{};
    for (auto _ : state) {
        // Both halves run in the same iteration, and t1 ends the one and starts the other.
        const auto t0 = Clock::now();
        InflateBody(file, body);
        const auto t1 = Clock::now();
        auto chapter = BinarySerializer::Deserialize<Chapter>(file, RuntimeRecords());
        const auto t2 = Clock::now();
        // Checked after t2, so it costs the load time nothing. The chapter is destroyed at the end
        // of the iteration, which load_ms leaves out too but the framework's own time includes.
        if (!chapter || chapter->states.size() != 100) std::abort();
        benchmark::DoNotOptimize(chapter);
        inflate += t1 - t0;
        load += t2 - t1;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["file_kb"] = static_cast<double>(file.size()) / 1024.0;
    state.counters["inflate_ms"] = std::chrono::duration<double, std::milli>(inflate).count() / iterations;
    state.counters["load_ms"] = std::chrono::duration<double, std::milli>(load).count() / iterations;
    // Converted to floating point first, because dividing two integer durations truncates: 5 ms
    // over 2 ms would give 2, not 2.5.
    state.counters["ratio"] = std::chrono::duration<double>(load) / std::chrono::duration<double>(inflate);
}
BENCHMARK(BM_ChapterLoadVersusInflate)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillane::Bench
