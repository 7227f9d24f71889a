// quillane-server answering the app's batches on the demo drama, in memory (no HTTP): the
// login batch, and a chapter end with its save upload and status, each in its transaction.
#include <benchmark/benchmark.h>

#include "net/api/ChapterBonusApi.h"
#include "net/api/StartupApi.h"
#include "net/wire/WireEncoder.h"
#include "tools/server/DramaServer.h"

#include <string>

namespace {

using namespace Quillane;
using namespace Quillane::Player::DramaApp;

// One server, created on the first call, answers both benchmarks and every repeated run, so
// whatever it stores carries over from one request to the next.
Server::DramaServer& Demo() {
    static Server::DramaServer server([] {
        Server::DramaServerSettings settings;
        settings.dramaFolders = {BENCH_DEMO_STORY};
        settings.core.keepRequestLog = false;
        return settings;
    }());
    return server;
}

// Copies the encoded bytes into a string, the form in which Dispatch is given its body.
template <class Batch>
std::string Encoded(const Batch& batch) {
    const WireBytes bytes = WireEncoder::Encode(batch);
    return std::string(bytes.begin(), bytes.end());
}

void BM_ServerLoginBatch(benchmark::State& state) {
    StartupBatch login;
    login.SetAccountId(std::string("reader"));
    login.SetPackageName(std::string("org.quillane.demo"));
    login.SetConstantsVersion(std::string("0"));
    login.SetAppType(1);
    // Encoded once ahead of the loop, so the timing covers the server's work on the request and
    // not the client's encoding.
    const std::string body = Encoded(login);
    Host::HttpHeaders headers;
    headers.Add("X-packagename", "org.quillane.demo");
    for (auto _ : state) {
        const auto answer = Demo().Core().Dispatch("reader", headers, body);
        // A refused batch would be answered without the work meant to be measured, so it is
        // reported as an error instead of a time.
        if (answer.xStatus != 1) state.SkipWithError("the login was refused");
        benchmark::DoNotOptimize(answer.body.data());
    }
}
BENCHMARK(BM_ServerLoginBatch)->Unit(benchmark::kMicrosecond);

// Each iteration sends the same account, ids and save slot, so from the second one on the server
// is given a save for a slot it has already been sent.
void BM_ServerChapterEndBatch(benchmark::State& state) {
    ChapterBonusBatch end;
    end.SetDramaId(1);
    end.SetEpisodeId(101);
    end.SetChapterId(1);
    end.SetStoryId(1);
    end.SetCommandId(2);
    end.SetSaveSlot(1);
    end.SetData(std::string(R"({"nickName":"Sam","episodeId":"episode-1","chapterId":"chapter-1"})"));
    const std::string body = Encoded(end);
    for (auto _ : state) {
        const auto answer = Demo().Core().Dispatch("reader", {}, body);
        if (answer.xStatus != 1) state.SkipWithError("the chapter end was refused");
        benchmark::DoNotOptimize(answer.body.data());
    }
}
BENCHMARK(BM_ServerChapterEndBatch)->Unit(benchmark::kMicrosecond);

}  // namespace
