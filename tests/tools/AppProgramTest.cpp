#include "host/TemporaryFolder.h"
#include "tools/server/DramaServer.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Tools {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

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
    // A scripted run with the transcript; killAfter: SIGKILL after that many seconds.
    AppRun Play(const std::string& script, double killAfter = 0) {
        const fs::path scriptPath = folder_.Path() / "script.txt";
        std::ofstream(scriptPath) << script;
        const fs::path out = folder_.Path() / "out.txt";
        const fs::path err = folder_.Path() / "err.txt";
        std::ostringstream command;
        if (killAfter > 0) command << "timeout -s KILL " << killAfter << " ";
        command << APP_PROGRAM << " --config '" << (folder_.Path() / "app.json").string() << "' --data-dir '"
                << (folder_.Path() / "app").string() << "' --script '" << scriptPath.string()
                << "' --transcript >'" << out.string() << "' 2>'" << err.string() << "' </dev/null";
        const int status = std::system(command.str().c_str());
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        // timeout's own status for a command it killed.
        return {code == 137 ? -1 : code, ReadText(out), ReadText(err)};
    }
    // The install's account on the server: the uuid in the app's preferences.
    std::string User() const {
        const auto preferences = nlohmann::json::parse(ReadText(folder_.Path() / "app" / "preferences.json"));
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

}  // namespace
}  // namespace Quillane::Tools
