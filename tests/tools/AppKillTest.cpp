// quillane-app killed with SIGKILL at random moments of a scripted run against quillane-server,
// both as processes: the next start of the same install must start cleanly and resume from a
// save point the killed run had reached. QUILLANE_KILL_SEED=N replays one sequence of kills.
#include "host/Files.h"
#include "host/TemporaryFolder.h"
#include "resources/userdata/UserDataStore.h"
#include "tests/support/FileText.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace Quillane::Tools {
namespace {

using Testing::ReadFileText;

namespace fs = std::filesystem;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool IsStoryLine(const std::string& line) {
    for (const char* kind : {"TEXT ", "CHOICE ", "POPUP ", "YESNO ", "QTE"}) {
        if (line.rfind(kind, 0) == 0) return true;
    }
    return false;
}

// The first line the story itself shows (windows aside).
std::optional<std::string> FirstStoryLine(const std::vector<std::string>& lines) {
    for (const auto& line : lines) {
        if (IsStoryLine(line)) return line;
    }
    return std::nullopt;
}

// A program started with posix_spawn; stdout and stderr go where the actions say.
class Process {
public:
    Process(const std::vector<std::string>& args, posix_spawn_file_actions_t& actions) {
        std::vector<char*> argv;
        for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        if (::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot start " + args[0]);
    }
    ~Process() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    void Signal(int signal) const { ::kill(pid_, signal); }
    // Whether it has exited (it stays a zombie, so a late signal reaches no other process).
    bool Ended() const {
        siginfo_t info{};
        return ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
               info.si_pid == pid_;
    }
    // The exit status; -1 when a signal ended it.
    int Wait() {
        int status = 0;
        while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = -1;
};

// quillane-server on the demo drama, on the free port it prints.
class ServerProcess {
public:
    explicit ServerProcess(const fs::path& dataFolder) {
        int channel[2];
        if (::pipe2(channel, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, channel[1], STDOUT_FILENO);
        process_.emplace(std::vector<std::string>{SERVER_PROGRAM, "--drama", DEMO_STORY_DIR, "--data-dir",
                                                  dataFolder.string()},
                         actions);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(channel[1]);
        std::string line;
        pollfd ready{channel[0], POLLIN, 0};
        char c = 0;
        while (::poll(&ready, 1, 20000) == 1 && ::read(channel[0], &c, 1) == 1 && c != '\n') line += c;
        ::close(channel[0]);
        port_ = std::atoi(line.c_str());
        if (port_ <= 0) throw std::runtime_error("quillane-server printed no port: \"" + line + "\"");
    }
    ~ServerProcess() {
        process_->Signal(SIGTERM);
        process_->Wait();
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int Port() const { return port_; }

private:
    std::optional<Process> process_;
    int port_ = 0;
};

struct AppRun {
    int status;  // -1 when killed
    std::vector<std::string> lines;
    std::string err;
    bool endedBeforeTheKill = false;
};

class AppKillTest : public ::testing::Test {
protected:
    AppKillTest() : folder_(MakeFolder()), server_(folder_.Path() / "server") {
        const std::string base = "http://127.0.0.1:" + std::to_string(server_.Port());
        std::ofstream(folder_.Path() / "app.json") << nlohmann::json{
            {"api_url", base + "/api"},
            {"oauth_url", base + "/oauth/token"},
            {"client_secret", "loopback-client-secret"},
            {"package", "org.quillane.demo"}}.dump();
    }
    static Host::TemporaryFolder MakeFolder() {
        std::string error;
        auto folder = Host::TemporaryFolder::Make("app-kill", error);
        if (!folder) throw std::runtime_error(error);
        return std::move(*folder);
    }

    // A scripted run of the install; with a kill point, SIGKILL once the transcript holds
    // that many lines and the delay after them has passed (or the run ended by itself).
    struct KillPoint {
        std::size_t lines;
        double delay;
    };
    AppRun Play(const fs::path& install, const std::string& script, std::optional<KillPoint> kill = {}) {
        const fs::path scriptPath = folder_.Path() / "script.txt";
        std::ofstream(scriptPath) << script;
        const fs::path out = folder_.Path() / "out.txt";
        const fs::path err = folder_.Path() / "err.txt";
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                           0600);
        ::posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                           0600);
        Process app({APP_PROGRAM, "--config", (folder_.Path() / "app.json").string(), "--data-dir",
                     install.string(), "--script", scriptPath.string(), "--transcript"},
                    actions);
        ::posix_spawn_file_actions_destroy(&actions);
        bool endedBeforeTheKill = false;
        if (kill) {
            // The transcript is flushed line by line, so its file shows how far the run got.
            while (!app.Ended() && Lines(ReadFileText(out)).size() < kill->lines)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            std::this_thread::sleep_for(std::chrono::duration<double>(kill->delay));
            endedBeforeTheKill = app.Ended();
            app.Signal(SIGKILL);
        }
        const int status = app.Wait();
        return {status, Lines(ReadFileText(out)), ReadFileText(err), endedBeforeTheKill};
    }

    Host::TemporaryFolder folder_;
    ServerProcess server_;
};

// From a new install: the language, the name, the first chapter along its free road with a
// message, the wait of its game, the question, the chapter's end windows and on into the second.
constexpr const char* kReading =
    "pick 1\ninput Mia\ntap\ntap\ntap\nchoose 1\nclose\ntaps 5\nwait 3\ntap\nyes\n"
    "tap\nok\ncontinue\ntap\ntap\n";

// Every file the install keeps reads back, and no half-written file is left behind.
void ExpectSoundFiles(const fs::path& install) {
    std::error_code error;
    for (fs::recursive_directory_iterator it(install, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file()) continue;
        const std::string name = it->path().filename().string();
        EXPECT_FALSE(Host::Files::IsTemporaryName(name)) << it->path();
        if (it->path().extension() == ".json") {
            EXPECT_FALSE(nlohmann::json::parse(ReadFileText(it->path()), nullptr, false).is_discarded())
                << it->path();
        }
    }
    const fs::path user = install / "usrdata";
    if (!fs::is_directory(user)) return;
    const Player::UserDataStore store(install);
    for (fs::recursive_directory_iterator it(user, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file() || it->path().extension() == ".backup") continue;
        const std::string name = fs::relative(it->path(), user).generic_string();
        EXPECT_TRUE(store.Read(name).has_value()) << name << " does not read back";
    }
}

std::string UuidOf(const fs::path& install) {
    const auto preferences =
        nlohmann::json::parse(ReadFileText(install / "preferences.json"), nullptr, false);
    if (!preferences.is_object() || !preferences.contains("uuid")) return {};
    return preferences["uuid"].is_string() ? preferences["uuid"].get<std::string>() : std::string();
}

TEST_F(AppKillTest, AKilledRunNeverLosesOrBreaksTheSave) {
    const AppRun whole = Play(folder_.Path() / "whole", kReading);
    ASSERT_EQ(whole.status, 0) << whole.err;
    const auto firstLine = FirstStoryLine(whole.lines);
    ASSERT_TRUE(firstLine);

    const char* seedText = std::getenv("QUILLANE_KILL_SEED");
    const unsigned seed =
        seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : std::random_device{}();
    std::cout << "kill seed " << seed << " (QUILLANE_KILL_SEED=" << seed << " replays it)\n";
    RecordProperty("kill_seed", std::to_string(seed));
    std::mt19937 random(seed);
    // Kills after any line of the run (the start with its downloads included), at a random
    // moment before the next.
    std::uniform_int_distribution<std::size_t> line(0, whole.lines.size());
    // The story's lines come in bursts of hand-stepped frames: short delays land inside them.
    std::uniform_real_distribution<double> delay(0.0, 0.01);
    for (int run = 0; run < 30; ++run) {
        const KillPoint kill{line(random), delay(random)};
        SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(run) + ", killed " +
                     std::to_string(kill.delay) + " s after line " + std::to_string(kill.lines));
        const fs::path install = folder_.Path() / ("app-" + std::to_string(run));
        const AppRun killed = Play(install, kReading, kill);
        // A run the kill came too late for ended as a whole run does.
        if (killed.endedBeforeTheKill) {
            EXPECT_EQ(killed.status, 0) << killed.err;
        }
        const std::string uuid = fs::exists(install / "preferences.json") ? UuidOf(install) : std::string();

        const AppRun next = Play(install, "");
        EXPECT_EQ(next.status, 0) << next.err;
        EXPECT_EQ(next.err.find("Unable to load save data"), std::string::npos) << next.err;
        EXPECT_EQ(next.err.find("could not be written"), std::string::npos) << next.err;
        ASSERT_FALSE(next.lines.empty()) << next.err;
        // No error window: the start went through.
        for (const auto& line : next.lines) EXPECT_NE(line.rfind("WINDOW message", 0), 0u) << line;
        // The story goes on from a line the killed run had shown, or from its beginning when the
        // killed run had not got that far, or from the story line that came next: the reader's
        // action towards it (a choice saves at once) was taken, its line not yet shown.
        if (const auto resumed = FirstStoryLine(next.lines)) {
            std::set<std::string> reached(killed.lines.begin(), killed.lines.end());
            reached.insert(*firstLine);
            const bool prefix = killed.lines.size() <= whole.lines.size() &&
                                std::equal(killed.lines.begin(), killed.lines.end(), whole.lines.begin());
            if (prefix) {
                const std::vector<std::string> rest(
                    whole.lines.begin() + static_cast<std::ptrdiff_t>(killed.lines.size()),
                    whole.lines.end());
                if (const auto coming = FirstStoryLine(rest)) reached.insert(*coming);
            }
            EXPECT_TRUE(reached.count(*resumed))
                << *resumed << "\nkilled run (status " << killed.status << "):\n"
                << ::testing::PrintToString(killed.lines) << "\n"
                << killed.err;
        }
        // The same install: the uuid the killed run kept stays.
        if (!uuid.empty()) {
            EXPECT_EQ(UuidOf(install), uuid);
        }
        ExpectSoundFiles(install);
    }
}

}  // namespace
}  // namespace Quillane::Tools
