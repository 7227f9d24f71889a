// Loading a chapter-sized file of the binary object format: 10,000 command-like
// records. The full typed read should cost at most 2.5 times zlib inflate alone.

#include <chrono>

#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/ZlibBody.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Bench {
namespace {

using namespace Player;

// The values must stay 0 to 3 without gaps: ChapterFile casts i % 4 straight to this type.
enum class Easing : std::int32_t { Linear, InQuad, OutQuad, InOutQuad };
// The pointer parameter is unnamed and unread; its type alone selects this overload for Easing.
const EnumInfo& DescribeEnum(Easing*) {
    // These pairs repeat the enumerators by hand, so a change to Easing has to be made here too.
    static const EnumInfo info("Bench.Easing",
                               {{"Linear", 0}, {"InQuad", 1}, {"OutQuad", 2}, {"InOutQuad", 3}});
    return info;
}

// Base of the two command kinds. The chapter holds its commands through pointers to this class, so
// a load has to recreate the derived type behind each one.
class BenchCommand : public Record {
    QUILLANE_RECORD()
public:
    std::string id;
    float startTime = 0.0f;
    std::string nextID;
};
// The description is built on the first call and then shared, so the returned reference stays
// valid. Each Field ties a member to its name through a pointer to member, and a member without
// such a line is not described.
const TypeInfo& BenchCommand::StaticType() {
    static const TypeInfo type = RecordDeclaration<BenchCommand>("Bench.Commands.Command")
                                     .Field<&BenchCommand::id>("id")
                                     .Field<&BenchCommand::startTime>("startTime")
                                     .Field<&BenchCommand::nextID>("nextID")
                                     .Build();
    return type;
}

class BenchText : public BenchCommand {
    QUILLANE_RECORD()
public:
    std::string speaker;
    std::string text;
    std::string voice;
    float duration = 0.0f;
    bool waitInput = true;
};
const TypeInfo& BenchText::StaticType() {
    // The second template argument names the base record, which is why id, startTime and nextID
    // are not listed again.
    static const TypeInfo type = RecordDeclaration<BenchText, BenchCommand>("Bench.Commands.Text")
                                     .Field<&BenchText::speaker>("speaker")
                                     .Field<&BenchText::text>("text")
                                     .Field<&BenchText::voice>("voice")
                                     .Field<&BenchText::duration>("duration")
                                     .Field<&BenchText::waitInput>("waitInput")
                                     .Build();
    return type;
}

class BenchMove : public BenchCommand {
    QUILLANE_RECORD()
public:
    std::string target;
    float x = 0.0f;
    float y = 0.0f;
    float duration = 0.0f;
    Easing easing = Easing::Linear;
    std::int32_t layer = 0;
};
const TypeInfo& BenchMove::StaticType() {
    static const TypeInfo type = RecordDeclaration<BenchMove, BenchCommand>("Bench.Commands.Move")
                                     .Field<&BenchMove::target>("target")
                                     .Field<&BenchMove::x>("x")
                                     .Field<&BenchMove::y>("y")
                                     .Field<&BenchMove::duration>("duration")
                                     .Field<&BenchMove::easing>("easing")
                                     .Field<&BenchMove::layer>("layer")
                                     .Build();
    return type;
}

class BenchChapter : public Record {
    QUILLANE_RECORD()
public:
    std::string id;
    std::string title;
    // The elements are BenchText and BenchMove objects mixed in one list, so reading exercises the
    // choice of type per element as well as plain fields.
    std::vector<std::shared_ptr<BenchCommand>> commands;
    OrderedMap<std::string, std::int32_t> variables;
};
const TypeInfo& BenchChapter::StaticType() {
    static const TypeInfo type = RecordDeclaration<BenchChapter>("Bench.Chapter")
                                     .Field<&BenchChapter::id>("id")
                                     .Field<&BenchChapter::title>("title")
                                     .Field<&BenchChapter::commands>("commands")
                                     .Field<&BenchChapter::variables>("variables")
                                     .Build();
    return type;
}

// A 36-character id in the shape of a GUID, different for every n.
std::string Guid(std::uint32_t n) {
    // Groups of 8, 4, 4, 4 and 12 digits with four dashes make 36 characters, plus the terminator.
    char text[37];
    // The product wraps modulo 2^32. As the multiplier is odd, different n give different h, so
    // the first group alone keeps the ids distinct.
    const std::uint32_t h = n * 2654435761u;
    // The masks hold every group to its width; without them a group could grow and the text be cut
    // short. Guid(1) has h = 9e3779b1 and gives 9e3779b1-0001-4779-a9e3-000000001eef.
    std::snprintf(text, sizeof text, "%08x-%04x-4%03x-a%03x-%012x", h, n & 0xffff, (h >> 8) & 0xfff,
                  (h >> 20) & 0xfff, n * 7919u);
    return text;
}

// Built on the first call and kept, so every benchmark here works on the same bytes. The content
// depends only on the loop index, which makes the file the same in each run of the same build.
const std::vector<std::uint8_t>& ChapterFile() {
    static const std::vector<std::uint8_t> file = [] {
        BenchChapter chapter;
        chapter.id = Guid(0);
        chapter.title = "Chapter 1: The lighthouse";
        const char* speakers[] = {"Ann", "Ben", "Narrator", "Keeper"};
        const char* targets[] = {"bg_shore", "ann_smile", "ben_idle", "fog"};
        for (std::uint32_t i = 0; i < 10000; ++i) {
            std::shared_ptr<BenchCommand> command;
            // Every third command is a move: 3,333 moves and 6,667 texts. For i = 5 the move has
            // target ann_smile, x = 7.5, y = 3.75, easing InQuad and layer 0.
            if (i % 3 == 2) {
                auto move = std::make_shared<BenchMove>();
                move->target = targets[i % 4];
                move->x = static_cast<float>(i % 640) * 1.5f;
                move->y = static_cast<float>(i % 360) * 0.75f;
                move->duration = 0.5f;
                move->easing = static_cast<Easing>(i % 4);
                move->layer = static_cast<std::int32_t>(i % 5);
                command = move;
            } else {
                auto text = std::make_shared<BenchText>();
                text->speaker = speakers[i % 4];
                // The number makes each line different while the rest repeats, so the body
                // compresses well but no two texts are equal.
                text->text = "Line " + std::to_string(i) + ": the fog rolled in over the shore again.";
                text->voice = "voice/ch1_" + std::to_string(i) + ".ogg";
                text->duration = static_cast<float>(i % 7) * 0.25f;
                command = text;
            }
            // Guid(0) is taken by the chapter, so command i gets i + 1, and its nextID equals the
            // id of the command after it. The last nextID, Guid(10001), matches no command in the
            // list.
            command->id = Guid(i + 1);
            command->nextID = Guid(i + 2);
            command->startTime = static_cast<float>(i) * 0.1f;
            chapter.commands.push_back(command);
        }
        for (int v = 0; v < 20; ++v) chapter.variables.Add("var" + std::to_string(v), v);
        return BinarySerializer::Serialize(chapter).value();
    }();
    return file;
}

// A new command class put into ChapterFile belongs here too: BenchChapter itself mentions only the
// base class, so this registry is where a load is given the derived ones.
TypeRegistry Registry() {
    TypeRegistry registry;
    registry.Add<BenchCommand>();
    registry.Add<BenchText>();
    registry.Add<BenchMove>();
    registry.Add<BenchChapter>();
    return registry;
}

void BM_SerializerInflateOnly(benchmark::State& state) {
    const auto& file = ChapterFile();
    // Sized and allocated once, so the loop does not pay for creating the output buffer. This is
    // the baseline that the full load is held against.
    std::vector<std::uint8_t> body(BodySize(file));
    for (auto _ : state) InflateBody(file, body);
    state.counters["file_kb"] = static_cast<double>(file.size()) / 1024.0;
    state.counters["body_kb"] = static_cast<double>(body.size()) / 1024.0;
}
BENCHMARK(BM_SerializerInflateOnly)->Unit(benchmark::kMillisecond);

void BM_SerializerDeserializeChapter(benchmark::State& state) {
    const auto& file = ChapterFile();
    const TypeRegistry registry = Registry();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        // The count is taken around the load alone and overwritten each time, so the reported
        // figure is that of the last iteration, not an average.
        const std::uint64_t before = AllocationCount();
        auto chapter = BinarySerializer::Deserialize<BenchChapter>(file, registry);
        allocations = AllocationCount() - before;
        // A load that failed or came back short would be quick and pass for a good result, so the
        // run is ended instead.
        if (!chapter || chapter->commands.size() != 10000) std::abort();
        benchmark::DoNotOptimize(chapter);
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(BM_SerializerDeserializeChapter)->Unit(benchmark::kMillisecond);

// Both in one run, so the ratio compares like with like.
void BM_SerializerLoadVersusInflate(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const auto& file = ChapterFile();
    const TypeRegistry registry = Registry();
    std::vector<std::uint8_t> body(BodySize(file));
    // Both sums grow over all iterations, and the counters are worked out from the totals after
    // the loop.
    Clock::duration inflate{};
    Clock::duration load{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        InflateBody(file, body);
        const auto t1 = Clock::now();
        auto chapter = BinarySerializer::Deserialize<BenchChapter>(file, registry);
        // Read before the chapter goes out of scope, so freeing its records is not part of load.
        // In BM_SerializerDeserializeChapter that freeing does fall within the measured iteration.
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(chapter);
        inflate += t1 - t0;
        load += t2 - t1;
    }
    const double iterations = static_cast<double>(state.iterations());
    state.counters["inflate_ms"] = std::chrono::duration<double, std::milli>(inflate).count() / iterations;
    state.counters["load_ms"] = std::chrono::duration<double, std::milli>(load).count() / iterations;
    // Converting to double seconds first keeps the fraction: 25 ms over 10 ms gives 2.5, where
    // dividing the clock's whole ticks would give 2.
    state.counters["ratio"] = std::chrono::duration<double>(load) / std::chrono::duration<double>(inflate);
}
BENCHMARK(BM_SerializerLoadVersusInflate)->Unit(benchmark::kMillisecond);

void BM_SerializerSerializeChapter(benchmark::State& state) {
    const TypeRegistry registry = Registry();
    // The chapter comes from one load ahead of the loop, so only writing is timed.
    const auto chapter = BinarySerializer::Deserialize<BenchChapter>(ChapterFile(), registry);
    for (auto _ : state) benchmark::DoNotOptimize(BinarySerializer::Serialize(*chapter));
}
BENCHMARK(BM_SerializerSerializeChapter)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quillane::Bench
