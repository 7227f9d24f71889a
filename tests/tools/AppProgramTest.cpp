#include "host/TemporaryFolder.h"
#include "media/PngDecoder.h"
#include "tests/support/FileText.h"
#include "tools/server/DramaServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Tools {
namespace {

using Testing::ReadFileText;

namespace fs = std::filesystem;

Host::TemporaryFolder MakeFolder(const char* prefix) {
    std::string error;
    auto folder = Host::TemporaryFolder::Make(prefix, error);
    if (!folder) throw std::runtime_error(error);
    return std::move(*folder);
}

struct AppRun {
    int status;  // the exit status; -1 when a signal ended it
    std::string out;
    std::string err;
};

// quillane-app as a process against the loopback server of this process, on the demo drama.
class AppProgramTest : public ::testing::Test {
protected:
    AppProgramTest() : folder_(MakeFolder("app-program")), server_(Settings(folder_.Path() / "server")) {
        const std::string api = server_.Core().ApiUrl();
        std::ofstream(folder_.Path() / "app.json") << nlohmann::json{
            {"api_url", api},
            {"oauth_url", server_.Core().OauthUrl()},
            {"client_secret", "loopback-client-secret"},
            {"package", "org.quillane.demo"}}.dump();
    }
    static Server::DramaServerSettings Settings(const fs::path& data) {
        Server::DramaServerSettings settings;
        settings.dramaFolders = {DEMO_STORY_DIR};
        settings.dataFolder = data;
        settings.core.keepRequestLog = false;
        return settings;
    }
    // A scripted run with the transcript; killAfter: SIGKILL after that many seconds;
    // options: more of the program's options, quoted as the shell needs.
    AppRun Play(const std::string& script, double killAfter = 0, const std::string& options = {}) {
        const fs::path scriptPath = folder_.Path() / "script.txt";
        std::ofstream(scriptPath) << script;
        const fs::path out = folder_.Path() / "out.txt";
        const fs::path err = folder_.Path() / "err.txt";
        std::ostringstream command;
        if (killAfter > 0) command << "timeout -s KILL " << killAfter << " ";
        command << APP_PROGRAM << " --config '" << (folder_.Path() / "app.json").string() << "' --data-dir '"
                << (folder_.Path() / "app").string() << "' --script '" << scriptPath.string()
                << "' --transcript " << options << " >'" << out.string() << "' 2>'" << err.string()
                << "' </dev/null";
        const int status = std::system(command.str().c_str());
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // timeout's own status for a command it killed.
        return {code == 137 ? -1 : code, ReadFileText(out), ReadFileText(err)};
    }
    // The install's account on the server: the uuid in the app's preferences.
    std::string User() const {
        const auto preferences =
            nlohmann::json::parse(ReadFileText(folder_.Path() / "app" / "preferences.json"));
        return preferences.at("uuid").get<std::string>();
    }

    Host::TemporaryFolder folder_;
    Server::DramaServer server_;
};

constexpr const char* kFirstChapter =
    "WINDOW list Choose your language.\n"
    "LIST en|fr\n"
    "WINDOW input Name\n"
    "TEXT Mira: The lighthouse lamp has gone dark again, Mia.\n"
    "TEXT Mira: I count 3 spare lamps in the crate.\n"
    "TEXT The wind pulls at your coat. Someone has to go up.\n"
    "CHOICE 1 Climb the stairs with a lamp\n"
    "CHOICE 2 Light the golden lamp [price 7]\n"
    "TEXT Mira: Gold light spills over the water. The ships turn home.\n"
    "YESNO Morning: Stay for the sunrise?\n"
    "TEXT Mira: The sun comes up over a quiet sea.\n"
    "END\n";

TEST_F(AppProgramTest, FromTheLanguageToTheSecondChapterAndBackAgain) {
    const AppRun first = Play("pick 1\ninput Mia\ntap\ntap\ntap\nchoose 2\ntap\nyes\ntap\nok\ncontinue\n");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, std::string(kFirstChapter) +
                             "WINDOW prize You got 2 rubies for finishing the chapter!\n"
                             "WINDOW chapter-end Chapter complete!\n"
                             "TEXT Mira: Morning, Mia. The lamp burned all night.\n");
    // 10 rubies and 3 tickets at first: the lamp cost 7 rubies once, the chapter's bonus gave 2
    // rubies and a ticket, and going on took a ticket.
    const auto balance = server_.Store().BalanceOf(User(), {});
    EXPECT_EQ(balance.ruby, 5);
    EXPECT_EQ(balance.ticket, 3);

    // The same install again: no language to choose, no name to give; the second chapter.
    const AppRun second = Play("");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_EQ(second.out, "TEXT Mira: Morning, Mia. The lamp burned all night.\n");
}

TEST_F(AppProgramTest, AKilledAppStartsCleanlyAndResumes) {
    ASSERT_EQ(Play("pick 1\ninput Mia\n").status, 0);
    std::mt19937 random(17);
    std::uniform_real_distribution<double> moment(0.05, 1.5);
    const std::string reading =
        "tap\ntap\ntap\nchoose 1\nclose\ntaps 5\nwait 3\ntap\nyes\ntap\nok\ncontinue\ntap\ntap\n";
    for (int run = 0; run < 24; ++run) {
        SCOPED_TRACE(run);
        Play(reading, moment(random));
        const AppRun next = Play("");
        EXPECT_EQ(next.status, 0) << next.err;
        // The save survived: the story goes on, no language or name is asked for again, and
        // nothing failed.
        EXPECT_EQ(next.out.find("WINDOW list"), std::string::npos) << next.out;
        EXPECT_EQ(next.out.find("WINDOW input"), std::string::npos) << next.out;
        EXPECT_EQ(next.out.find("WINDOW message"), std::string::npos) << next.out;
        EXPECT_FALSE(next.out.empty()) << next.err;
    }
}

// With pixels the menu's windows are drawn over the story screen: on a half-size screen
// the name window's light panel, canvas (60, 430) to (660, 850) from the top, and its
// blue OK button, (250, 750) to (470, 822).
TEST_F(AppProgramTest, AScreenshotShowsTheNameWindow) {
    const fs::path shot = folder_.Path() / "name.png";
    const AppRun run = Play("pick 1\n", 0, "--size 360x640 --screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_NE(run.out.find("WINDOW input Name"), std::string::npos) << run.out;
    const std::string bytes = ReadFileText(shot);
    const auto screen = Player::PngDecoder::Decode(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()), {});
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->width, 360);
    // The RGB at canvas (x, y) from the top; the picture's rows go bottom up.
    auto at = [&](int x, int y) {
        const std::size_t row = static_cast<std::size_t>(screen->height - 1 - y / 2);
        const std::size_t i =
            (row * static_cast<std::size_t>(screen->width) + static_cast<std::size_t>(x / 2)) * 4;
        return std::array<int, 3>{screen->pixels.at(i), screen->pixels.at(i + 1), screen->pixels.at(i + 2)};
    };
    for (int channel : at(360, 470)) EXPECT_GT(channel, 200) << "the panel";
    const auto ok = at(300, 786);
    EXPECT_GT(ok[2], ok[0] + 60) << "the OK button is blue";
    for (int channel : at(360, 1000)) EXPECT_LT(channel, 40) << "the dark screen below the window";
}

}  // namespace
}  // namespace Quillane::Tools
