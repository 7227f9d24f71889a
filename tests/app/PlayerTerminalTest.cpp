// The interactive player as a reader meets it: the built program in a pseudo-terminal,
// keys typed at it in real time.

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>

#include "tests/support/TempDir.h"

namespace Quillane::Testing {
namespace {

// The player on the demo story in a pseudo-terminal of 100 columns.
class TerminalPlayer {
public:
    explicit TerminalPlayer(const std::string& dataDir) {
        winsize size{};
        size.ws_row = 40;
        size.ws_col = 100;
        pid_ = forkpty(&terminal_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            execl(PLAYER_PROGRAM, PLAYER_PROGRAM, DEMO_STORY_DIR, "--data-dir", dataDir.c_str(),
                  static_cast<char*>(nullptr));
            _exit(127);
        }
    }
    ~TerminalPlayer() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (terminal_ >= 0) close(terminal_);
    }
    TerminalPlayer(const TerminalPlayer&) = delete;
    TerminalPlayer& operator=(const TerminalPlayer&) = delete;

    bool Started() const { return pid_ > 0 && terminal_ >= 0; }
    void Type(const std::string& keys) {
        ASSERT_EQ(write(terminal_, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
    }

    // Reads until text has been shown (after what an earlier call found), or seconds pass.
    bool WaitFor(const std::string& text, double seconds = 10.0) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            const std::size_t found = shown_.find(text, from_);
            if (found != std::string::npos) {
                from_ = found + text.size();
                return true;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            pollfd ready{terminal_, POLLIN, 0};
            if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
            char bytes[4096];
            const ssize_t read = ::read(terminal_, bytes, sizeof bytes);
            if (read <= 0) return false;  // the player has gone
            shown_.append(bytes, static_cast<std::size_t>(read));
        }
    }
    // The exit status once the player has ended.
    int Status() {
        int status = 0;
        if (waitpid(pid_, &status, 0) != pid_) return -1;
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    const std::string& Shown() const { return shown_; }

private:
    pid_t pid_ = -1;
    int terminal_ = -1;
    bool exited_ = false;
    std::string shown_;
    std::size_t from_ = 0;
};

// Enter until the choices are offered.
bool GoToTheChoices(TerminalPlayer& player) {
    for (int tap = 0; tap < 40; ++tap) {
        player.Type("\r");
        if (player.WaitFor("2) Light the golden lamp", 0.4)) return true;
    }
    return false;
}

// A reader quits at the choices; on the next run the key help comes first, then the
// choices again; a pause there is left with p, and the choice taken is echoed.
TEST(PlayerTerminalTest, PausesAtAChoiceResumesAndChooses) {
    const TempDir dir;
    const std::string data = (dir.Path() / "data").string();
    {
        TerminalPlayer player(data);
        ASSERT_TRUE(player.Started());
        ASSERT_TRUE(GoToTheChoices(player)) << player.Shown();
        player.Type("q");
        ASSERT_TRUE(player.WaitFor("(saved)")) << player.Shown();
        EXPECT_EQ(player.Status(), 0);
    }
    TerminalPlayer player(data);
    ASSERT_TRUE(player.Started());
    ASSERT_TRUE(player.WaitFor("b: backlog")) << player.Shown();
    ASSERT_TRUE(player.WaitFor("The wind pulls at your coat. Someone has to go up.")) << player.Shown();
    ASSERT_TRUE(player.WaitFor("1) Climb the stairs with a lamp")) << player.Shown();
    ASSERT_TRUE(player.WaitFor("2) Light the golden lamp  [1 ruby; you have 5]")) << player.Shown();
    player.Type("p");
    ASSERT_TRUE(player.WaitFor("(paused)")) << player.Shown();
    player.Type("p");
    ASSERT_TRUE(player.WaitFor("(playing)")) << player.Shown();
    player.Type("1");
    ASSERT_TRUE(player.WaitFor("> Climb the stairs with a lamp")) << player.Shown();
    ASSERT_TRUE(player.WaitFor("[The stairs] Two hundred steps.")) << player.Shown();
    player.Type("q");
    ASSERT_TRUE(player.WaitFor("(saved)")) << player.Shown();
    EXPECT_EQ(player.Status(), 0);
}

}  // namespace
}  // namespace Quillane::Testing
