/*
 * Builds one made-up login reply, encodes it to wire bytes and times three readers on them: the
 * typed decoder, nlohmann's JSON tree and msgpack-cxx's object tree. The first three benchmarks
 * time one reader each and report throughput and allocations per iteration. The last two run the
 * typed decoder and a rival in the same iteration and report the ratio of their summed times. All
 * of them share the same static bytes, which are built on first use, so they are fetched before
 * any counting or timing starts.
 */
#include "bench/AllocationCounter.h"
#include "net/api/StartupApi.h"
#include "net/wire/WireDecoder.h"
#include "net/wire/WireEncoder.h"

#include <benchmark/benchmark.h>
#include <msgpack.hpp>
#include <nlohmann/json.hpp>

#include <chrono>
#include <string>

namespace Quillane::Player::DramaApp {
namespace {

// The result is a String, not a std::string: it fits the record fields as it is, but has to be
// dereferenced where a plain key is needed, as for the constants below.
String Text(const std::string& prefix, int i) {
    return prefix + std::to_string(i);
}

// A login reply of about 200 KB: a catalogue of dramas with their episodes and manifests,
// the languages, the shop and exchange lists and the constants.
const WireBytes& LoginReply() {
    // The lambda runs once, on the first call, and later calls return the same bytes. Whichever
    // benchmark runs first pays for the building, outside its loop.
    static const WireBytes bytes = [] {
        StartupResponse reply;
        std::vector<std::optional<DramaRecord>> dramas;
        // 170 dramas of 6 episodes give 1020 episode records, which with their texts make up the
        // bulk of the reply.
        for (int d = 0; d < 170; ++d) {
            DramaRecord drama;
            drama.dramaId = 1000 + d;
            drama.version = "3";
            drama.serial = d;
            drama.title = Text("A drama about many things, volume ", d);
            drama.packageName = Text("com.example.story", d);
            drama.comment = Text("comment ", d);
            drama.desc = Text("A longer description of the drama for its store page, number ", d);
            drama.dramaTypeId = 1;
            drama.sex = DramaSex{d % 3 + 1};
            std::vector<std::optional<EpisodeRecord>> episodes;
            for (int e = 0; e < 6; ++e) {
                EpisodeRecord episode;
                // Unique across the catalogue, since e stays below 100: drama 2, episode 5 gets
                // 205.
                episode.episodeId = d * 100 + e;
                episode.key = Text("ep", e);
                episode.title = Text("Episode ", e);
                episode.desc = Text("What happens in episode ", e);
                episode.storyId = e + 1;
                episode.chapterNum = 12;
                episode.dramaId = drama.dramaId;
                episodes.emplace_back(episode);
            }
            drama.episodeList = std::move(episodes);
            ManifestEntry manifest;
            manifest.dramaId = drama.dramaId;
            manifest.url = Text("https://storage.example.com/manifests/", d);
            manifest.hash = "0123456789abcdef0123456789abcdef";
            manifest.key = "fedcba9876543210fedcba9876543210";
            manifest.serial = d;
            drama.manifestList = std::vector<std::optional<ManifestEntry>>{manifest};
            dramas.emplace_back(std::move(drama));
        }
        // dramas is passed without a move because the next line still reads its first element.
        // That drama is therefore encoded twice, once in the catalogue and once on its own.
        reply.catalogue = DramaCatalogue{std::vector<std::optional<DramaGroup>>{}, dramas};
        reply.drama = *dramas.front();
        std::vector<std::optional<ShopProductInfo>> products;
        std::vector<std::optional<ExchangeOffer>> offers;
        for (int i = 0; i < 40; ++i) {
            products.emplace_back(ShopProductInfo{i, AssetGroup::Ruby, Text("Rubies ", i), Text("A pack ", i),
                                                  Text("ruby_pack_", i), Text("$", i), i * 10, i,
                                                  i % 5 == 0});
            offers.emplace_back(ExchangeOffer{i, AssetGroup::Ticket, 1, AssetGroup::Points, 300 + i,
                                              Text("Ticket ", i), Text("Trade points ", i)});
        }
        reply.shopProducts = std::move(products);
        reply.exchanges = std::move(offers);
        std::vector<std::optional<LanguageInfo>> languages;
        for (int i = 0; i < 12; ++i) {
            languages.emplace_back(LanguageInfo{i, Text("lang", i), std::string("7"), Text("iso", i)});
        }
        reply.languages = std::move(languages);
        OrderedMap<String> constants;
        for (int i = 0; i < 60; ++i) {
            constants[*Text("constant_", i)] = Text("value ", i);
        }
        reply.constants = std::move(constants);
        // Filled by position, so the values have to follow the order in which UserStatus declares
        // its fields.
        reply.userStatus = UserStatus{
            120, 5, 40, 1, 1700000000, 1700003600, std::string("a@example.com"), std::string("user-1")};
        return WireEncoder::Encode(reply);
    }();
    return bytes;
}

void BM_WireDecodeLoginReply(benchmark::State& state) {
    const WireBytes& bytes = LoginReply();
    // Read after LoginReply(), so that building and encoding the reply on a first call does not
    // count as decoding work.
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        // The result lives inside the loop body, so freeing it is part of the time measured here,
        // unlike in the ratio benchmarks below.
        WireDecoded<StartupResponse> decoded = WireDecoder::Decode<StartupResponse>(bytes);
        benchmark::DoNotOptimize(decoded);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    // kAvgIterations divides the total by the number of iterations, so the figure does not grow
    // with the length of the run.
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_WireDecodeLoginReply);

void BM_NlohmannFromMsgpackLoginReply(benchmark::State& state) {
    const WireBytes& bytes = LoginReply();
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        // Reads the whole input into a generic tree without knowing the record types; a parse
        // error would throw and end the run.
        nlohmann::json json = nlohmann::json::from_msgpack(bytes);
        benchmark::DoNotOptimize(json);
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_NlohmannFromMsgpackLoginReply);

// msgpack-cxx's own unpack of the same bytes into its object tree in one zone.
void BM_MsgpackObjectUnpackLoginReply(benchmark::State& state) {
    const WireBytes& bytes = LoginReply();
    const std::uint64_t before = Bench::AllocationCount();
    for (auto _ : state) {
        // The handle owns the zone that holds the objects, so each iteration also pays for
        // releasing it.
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        benchmark::DoNotOptimize(handle.get());
    }
    state.counters["allocs/iter"] = benchmark::Counter(static_cast<double>(Bench::AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_MsgpackObjectUnpackLoginReply);

// Our typed decode against msgpack-cxx's object unpack of the same bytes, timed in turns
// within one run so both see the same machine: at most 1.0.
void BM_WireDecodeVersusMsgpackRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const WireBytes& bytes = LoginReply();
    Clock::duration typed{};
    Clock::duration tree{};
    for (auto _ : state) {
        const auto start = Clock::now();
        WireDecoded<StartupResponse> decoded = WireDecoder::Decode<StartupResponse>(bytes);
        benchmark::DoNotOptimize(decoded);
        // One reading ends the typed span and starts the other, so no time falls between them.
        // Both results are still alive when end is read, so destroying them counts in neither
        // span, only in the benchmark's own time.
        const auto middle = Clock::now();
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        benchmark::DoNotOptimize(handle.get());
        const auto end = Clock::now();
        typed += middle - start;
        tree += end - middle;
    }
    const double n = static_cast<double>(state.iterations());
    // The conversion to fractional microseconds comes before the division, so the mean keeps its
    // fraction.
    state.counters["typed_us"] = std::chrono::duration<double, std::micro>(typed).count() / n;
    state.counters["msgpack_us"] = std::chrono::duration<double, std::micro>(tree).count() / n;
    // A ratio of the sums, not a mean of ratios per iteration, so one odd iteration weighs little.
    // The casts matter because count() is an integer on the usual clocks: 300 over 400 would give
    // 0 instead of 0.75.
    state.counters["ratio"] = static_cast<double>(typed.count()) / static_cast<double>(tree.count());
}
BENCHMARK(BM_WireDecodeVersusMsgpackRatio);

// Our typed decode against the untyped tree of the same bytes, in one figure: at most 1.0.
void BM_WireDecodeVersusNlohmannRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const WireBytes& bytes = LoginReply();
    Clock::duration typed{};
    Clock::duration tree{};
    for (auto _ : state) {
        // The same scheme as in the msgpack comparison: three clock readings, with both results
        // destroyed only after the last one.
        const auto start = Clock::now();
        WireDecoded<StartupResponse> decoded = WireDecoder::Decode<StartupResponse>(bytes);
        benchmark::DoNotOptimize(decoded);
        const auto middle = Clock::now();
        nlohmann::json json = nlohmann::json::from_msgpack(bytes);
        benchmark::DoNotOptimize(json);
        const auto end = Clock::now();
        typed += middle - start;
        tree += end - middle;
    }
    // Below 1.0 the typed decode is the faster: 200 against 800 ticks gives 0.25.
    state.counters["ratio"] = static_cast<double>(typed.count()) / static_cast<double>(tree.count());
}
BENCHMARK(BM_WireDecodeVersusNlohmannRatio);

}  // namespace
}  // namespace Quillane::Player::DramaApp
