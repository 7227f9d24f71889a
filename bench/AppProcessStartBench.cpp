// quillane-app as the reader starts it: the program itself, exec and all, against the
// loopback server of this process, timed to the first line of its transcript; cold (the
// language and the name already given, the demo's assets not yet cached) and warm (cached).
// The program's own peak resident size comes from the kernel at its exit.
#include "host/TemporaryFolder.h"
#include "tools/server/DramaServer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace Quillane;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct ProgramStart {
    double firstLineSeconds = 0;  // from the spawn to the first TEXT line
    double peakMiB = 0;           // the program's resident peak
};

class AppProgram {
public:
    AppProgram() : folder_(MakeFolder()), server_(Settings(folder_.Path() / "server")) {
        config_ = folder_.Path() / "app.json";
        std::ofstream(config_) << nlohmann::json{
            {"api_url", server_.Core().ApiUrl()},
            {"oauth_url", server_.Core().OauthUrl()},
            {"client_secret", "loopback-client-secret"},
            {"package",
             "org.quillane.demo"}}.dump();
    }
    const fs::path& Folder() const { return folder_.Path(); }

    // One run of the install with the script; fails unless it showed a line and ended with 0.
    ProgramStart Run(const fs::path& install, const std::string& script) {
        const fs::path scriptPath = folder_.Path() / "script.txt";
        std::ofstream(scriptPath) << script;
        int channel[2];
        if (::pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const std::vector<std::string> args{BENCH_APP_PROGRAM,   "--config",       config_.string(),
                                            "--data-dir",        install.string(), "--script",
                                            scriptPath.string(), "--transcript"};
        std::vector<char*> argv;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        pid_t pid = -1;
        const auto start = Clock::now();
        const int spawned = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(channel[1]);
        if (spawned != 0) {
            ::close(channel[0]);
            throw std::runtime_error("cannot start quillane-app");
        }
        ProgramStart result;
        std::string out;
        char buffer[4096];
        pollfd ready{channel[0], POLLIN, 0};
        while (::poll(&ready, 1, 60000) == 1) {
            const ssize_t got = ::read(channel[0], buffer, sizeof buffer);
            if (got <= 0) break;
            out.append(buffer, static_cast<std::size_t>(got));
            if (result.firstLineSeconds == 0 && out.find("TEXT ") != std::string::npos &&
                out.find('\n', out.find("TEXT ")) != std::string::npos)
                result.firstLineSeconds = std::chrono::duration<double>(Clock::now() - start).count();
        }
        ::close(channel[0]);
        int status = 0;
        rusage usage{};
        ::wait4(pid, &status, 0, &usage);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || result.firstLineSeconds == 0)
            throw std::runtime_error("quillane-app showed no line: " + out);
        result.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
        return result;
    }

private:
    static Host::TemporaryFolder MakeFolder() {
        std::string error;
        auto folder = Host::TemporaryFolder::Make("bench-app-program", error);
        if (!folder) throw std::runtime_error(error);
        return std::move(*folder);
    }
    static Server::DramaServerSettings Settings(const fs::path& data) {
        Server::DramaServerSettings settings;
        settings.dramaFolders = {BENCH_DEMO_STORY};
        settings.dataFolder = data;
        settings.core.keepRequestLog = false;
        return settings;
    }

    Host::TemporaryFolder folder_;
    Server::DramaServer server_;
    fs::path config_;
};

// The install's asset cache, one folder per package under "data".
void ForgetAssets(const fs::path& install) {
    fs::remove_all(install / "data");
}

void Measure(benchmark::State& state, bool cold) {
    AppProgram program;
    const fs::path install = program.Folder() / "app";
    // The first start answers the language and the name; later starts go straight to the story.
    program.Run(install, "pick 1\ninput Mia\n");
    double peak = 0;
    for (auto _ : state) {
        if (cold) {
            state.PauseTiming();
            ForgetAssets(install);
            state.ResumeTiming();
        }
        const ProgramStart start = program.Run(install, "");
        state.SetIterationTime(start.firstLineSeconds);
        peak = std::max(peak, start.peakMiB);
    }
    state.counters["peak_rss_mib"] = peak;
}

void BM_AppProgramColdStart(benchmark::State& state) {
    Measure(state, true);
}
void BM_AppProgramWarmStart(benchmark::State& state) {
    Measure(state, false);
}
BENCHMARK(BM_AppProgramColdStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_AppProgramWarmStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
