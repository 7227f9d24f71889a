// The app's start to its first line on the demo drama, against the loopback server of this
// process: cold (nothing cached, the language chosen and the name given) and warm (the
// second start of the same install, the assets cached). The time the app spends waiting on
// the server is counted apart; so is the resident memory the start adds at its peak.
#include "host/TemporaryFolder.h"
#include "tests/support/PeakMemory.h"
#include "tools/app/AppSession.h"
#include "tools/app/AppWindows.h"
#include "tools/player/TranscriptView.h"
#include "tools/server/DramaServer.h"
#include "ui/ModalWindow.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

using namespace Quillane;
using Clock = std::chrono::steady_clock;

Host::TemporaryFolder MakeFolder(const char* prefix) {
    std::string error;
    auto folder = Host::TemporaryFolder::Make(prefix, error);
    if (!folder) throw std::runtime_error(error);
    return std::move(*folder);
}

struct StartTimes {
    double wallSeconds = 0;
    double serverSeconds = 0;
};

// One start of the app in folder, to its first line; the windows of a first start answered.
StartTimes StartToFirstLine(Server::DramaServer& server, const std::filesystem::path& folder) {
    Player::DramaApp::AppConfiguration configuration;
    configuration.apiUrl = server.Core().ApiUrl();
    configuration.oauthUrl = server.Core().OauthUrl();
    configuration.clientSecret = "loopback-client-secret";
    configuration.package = "org.quillane.demo";
    std::ostringstream out;
    std::ostringstream notices;
    Tools::TranscriptView view(out, notices);
    StartTimes times;
    const auto start = Clock::now();
    {
        Tools::AppSession session(configuration, folder, view, [](const std::string&) {});
        for (int frame = 0; frame < 30 * 600 && out.str().find("TEXT ") == std::string::npos; ++frame) {
            session.Frame();
            if (session.RequestPending()) {
                const auto waited = Clock::now();
                std::this_thread::sleep_for(std::chrono::microseconds(200));
                times.serverSeconds += std::chrono::duration<double>(Clock::now() - waited).count();
                continue;
            }
            if (Player::UI::ModalWindow* top = session.Windows().Top()) {
                const char* answer =
                    Tools::AppWindows::KindOf(*top) == std::string("list") ? "pick 1" : "input Mia";
                Tools::AppWindows::Apply(*Tools::AppScript::ParseLine(answer), *top);
            }
        }
        session.Quit();
        session.Frame();
    }
    times.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
    return times;
}

Server::DramaServerSettings ServerSettings(const std::filesystem::path& data) {
    Server::DramaServerSettings settings;
    settings.dramaFolders = {BENCH_DEMO_STORY};
    settings.dataFolder = data;
    settings.core.keepRequestLog = false;
    return settings;
}

void Report(benchmark::State& state, const StartTimes& total, std::int64_t runs) {
    state.counters["wall_ms"] = total.wallSeconds * 1000.0 / static_cast<double>(runs);
    state.counters["server_wait_ms"] = total.serverSeconds * 1000.0 / static_cast<double>(runs);
    state.counters["app_ms"] = (total.wallSeconds - total.serverSeconds) * 1000.0 / static_cast<double>(runs);
}

void BM_AppColdStart(benchmark::State& state) {
    Host::TemporaryFolder folder = MakeFolder("bench-app-cold");
    Server::DramaServer server(ServerSettings(folder.Path() / "server"));
    StartTimes total;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const auto app = folder.Path() / ("app-" + std::to_string(runs));
        const StartTimes times = StartToFirstLine(server, app);
        total.wallSeconds += times.wallSeconds;
        total.serverSeconds += times.serverSeconds;
        ++runs;
        state.SetIterationTime(times.wallSeconds);
    }
    Report(state, total, runs);
    const auto peak =
        Testing::PeakMemory::Growth([&] { StartToFirstLine(server, folder.Path() / "app-peak"); });
    state.counters["peak_rss_mib"] = peak ? static_cast<double>(*peak) / Testing::PeakMemory::MiB : -1.0;
}
BENCHMARK(BM_AppColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AppWarmStart(benchmark::State& state) {
    Host::TemporaryFolder folder = MakeFolder("bench-app-warm");
    Server::DramaServer server(ServerSettings(folder.Path() / "server"));
    const auto app = folder.Path() / "app";
    StartToFirstLine(server, app);
    StartTimes total;
    std::int64_t runs = 0;
    for (auto _ : state) {
        const StartTimes times = StartToFirstLine(server, app);
        total.wallSeconds += times.wallSeconds;
        total.serverSeconds += times.serverSeconds;
        ++runs;
        state.SetIterationTime(times.wallSeconds);
    }
    Report(state, total, runs);
    const auto peak = Testing::PeakMemory::Growth([&] { StartToFirstLine(server, app); });
    state.counters["peak_rss_mib"] = peak ? static_cast<double>(*peak) / Testing::PeakMemory::MiB : -1.0;
}
BENCHMARK(BM_AppWarmStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
