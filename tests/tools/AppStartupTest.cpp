#include "host/TemporaryFolder.h"
#include "host/ui/Dropdown.h"
#include "net/api/LanguagesApi.h"
#include "resources/cache/AssetCacheSettings.h"
#include "tools/app/AppSession.h"
#include "tools/app/AppTerminalRun.h"
#include "tools/player/KeySource.h"
#include "tools/player/TranscriptView.h"
#include "tools/server/DramaServer.h"
#include "tools/server/WireCodec.h"
#include "ui/ModalList.h"
#include "ui/ModalWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quillane::Tools {
namespace {

using Player::DramaApp::AppConfiguration;

constexpr const char* kFirstLine = "TEXT Mira: The lighthouse lamp has gone dark again, Mia.";
constexpr const char* kGeneralError = "WINDOW message Something went wrong. Please try again later.";

Host::TemporaryFolder MakeFolder(const char* prefix) {
    std::string error;
    auto folder = Host::TemporaryFolder::Make(prefix, error);
    if (!folder) throw std::runtime_error(error);
    return std::move(*folder);
}

// The app on the demo drama, against the loopback server in this process: what it shows,
// line by line, as the transcript has it.
class AppStartupTest : public ::testing::Test {
protected:
    AppStartupTest()
        : serverFolder_(MakeFolder("startup-server")),
          appFolder_(MakeFolder("startup-app")),
          server_(Settings(serverFolder_.Path())) {}

    static Server::DramaServerSettings Settings(const std::filesystem::path& data) {
        Server::DramaServerSettings settings;
        settings.dramaFolders = {DEMO_STORY_DIR};
        settings.dataFolder = data;
        settings.core.keepRequestLog = true;
        return settings;
    }
    AppConfiguration Configuration() {
        AppConfiguration configuration;
        configuration.apiUrl = server_.Core().ApiUrl();
        configuration.oauthUrl = server_.Core().OauthUrl();
        configuration.clientSecret = "loopback-client-secret";
        configuration.package = "org.quillane.demo";
        configuration.storeUrl = "https://store.example/details";
        return configuration;
    }
    AppSession& Start() {
        session_.emplace(Configuration(), appFolder_.Path(), view_,
                         [this](const std::string& line) { out_ << line << '\n'; });
        return *session_;
    }
    // Frames until the app waits for the reader (or a long while passes); the lines shown
    // since the last call.
    std::vector<std::string> RunUntilWaiting() {
        for (int frame = 0; frame < 30 * 120; ++frame) {
            session_->Frame();
            if (session_->RequestPending()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            if (session_->WhatWaits() != AppSession::Waiting::Nothing) break;
        }
        std::vector<std::string> lines;
        std::string line;
        std::istringstream in(out_.str());
        while (std::getline(in, line)) lines.push_back(line);
        out_.str({});
        return lines;
    }
    void Answer(const char* action) {
        Player::UI::ModalWindow* top = session_->Windows().Top();
        ASSERT_NE(top, nullptr) << action;
        const auto parsed = AppScript::ParseLine(action);
        ASSERT_TRUE(AppWindows::Fits(*parsed, *top)) << action;
        AppWindows::Apply(*parsed, *top);
    }
    Server::ServerCore& Core() { return server_.Core(); }

    Host::TemporaryFolder serverFolder_;
    Host::TemporaryFolder appFolder_;
    Server::DramaServer server_;
    std::ostringstream out_;
    std::ostringstream notices_;
    TranscriptView view_{out_, notices_};
    std::optional<AppSession> session_;
};

using Lines = std::vector<std::string>;

TEST_F(AppStartupTest, TheRoadToTheFirstLine) {
    Start();
    EXPECT_EQ(RunUntilWaiting(), (Lines{"WINDOW list Choose your language.", "LIST en|fr"}));
    Answer("pick 1");
    EXPECT_EQ(RunUntilWaiting(), (Lines{"WINDOW input Name"}));
    Answer("input Mia");
    EXPECT_EQ(RunUntilWaiting(), (Lines{kFirstLine}));
}

// A failed step shows the general error window; its OK asks again, and the road goes on.
TEST_F(AppStartupTest, AFailedStepIsRetriedByTheWindowsOk) {
    struct Case {
        const char* code;
        bool beforeChooser;  // the step runs before the language is chosen
    };
    for (const Case c : {Case{"070001", true}, Case{"050007", false}, Case{"070002", false},
                         Case{"010001", false}, Case{"050008", false}}) {
        SCOPED_TRACE(c.code);
        session_.reset();
        std::filesystem::remove_all(appFolder_.Path());
        std::filesystem::create_directories(appFolder_.Path());
        Server::Fault fault;
        fault.xStatus = 2;
        fault.times = 1;
        Core().SetFault(c.code, fault);
        Start();
        if (!c.beforeChooser) {
            EXPECT_EQ(RunUntilWaiting(), (Lines{"WINDOW list Choose your language.", "LIST en|fr"}));
            Answer("pick 1");
        }
        EXPECT_EQ(RunUntilWaiting(), Lines{kGeneralError});
        Answer("ok");
        Lines next = RunUntilWaiting();
        if (c.beforeChooser) {
            EXPECT_EQ(next, (Lines{"WINDOW list Choose your language.", "LIST en|fr"}));
            Answer("pick 1");
            next = RunUntilWaiting();
        }
        EXPECT_EQ(next, Lines{"WINDOW input Name"});
        Core().ClearFaults();
    }
}

TEST_F(AppStartupTest, ServerStatusWindowsNeverClose) {
    struct Case {
        int status;
        const char* window;
    };
    for (const Case c :
         {Case{3,
               "WINDOW message Seems like you are using an older app version. Update now for an "
               "improved new version!"},
          Case{100, "WINDOW message Sorry, We are under maintenance."}}) {
        SCOPED_TRACE(c.status);
        session_.reset();
        Server::Fault fault;
        fault.xStatus = c.status;
        Core().SetFault("070001", fault);
        Start();
        EXPECT_EQ(RunUntilWaiting(), Lines{c.window});
        for (int press = 0; press < 2; ++press) {
            Answer("ok");
            EXPECT_EQ(RunUntilWaiting(), Lines{c.window});
        }
        Core().ClearFaults();
    }
}

TEST_F(AppStartupTest, StoryFilesThatDoNotDownloadSaySoAndOkTriesAgain) {
    Server::Fault fault;
    fault.httpStatus = 404;
    Core().SetStorageFault(fault);
    Start();
    EXPECT_EQ(RunUntilWaiting(), (Lines{"WINDOW list Choose your language.", "LIST en|fr"}));
    Answer("pick 1");
    // Without storage there is no story data: the login fails, with the text table's own words.
    EXPECT_EQ(RunUntilWaiting(),
              Lines{"WINDOW message The story files could not be downloaded. Please try again."});
    Core().ClearFaults();
    Answer("ok");
    EXPECT_EQ(RunUntilWaiting(), Lines{"WINDOW input Name"});
}

// The languages the server lists against the one stored: the chooser opens only when the
// reader must choose, and an answer of none asks again.
TEST_F(AppStartupTest, TheLanguageIsAskedOnlyWhenItMustBe) {
    using Player::DramaApp::LanguageInfo;
    const LanguageInfo en{1, "en", "1", "en"}, fr{2, "fr", "1", "fr"}, de{9, "de", "1", "de"};
    struct Step {
        const char* action;  // "none": the chooser answers none
        Lines shown;
    };
    struct Case {
        const char* label;
        bool storeFrench;  // a first run chose fr
        std::vector<LanguageInfo> listed;
        Lines first;
        std::vector<Step> then;
    };
    const Lines chooser{"WINDOW list Choose your language.", "LIST en|de"};
    for (const Case& c : std::vector<Case>{
             {"stored, no longer listed", true, {en, de}, chooser, {{"pick 1", {"WINDOW input Name"}}}},
             {"stored, not listed, one left", true, {en}, {"WINDOW input Name"}, {}},
             {"one language", false, {fr}, {"WINDOW input Nom"}, {}},
             {"chooser answers none",
              false,
              {en, de},
              chooser,
              {{"none", chooser}, {"pick 1", {"WINDOW input Name"}}}},
         }) {
        SCOPED_TRACE(c.label);
        session_.reset();
        Core().ClearFaults();
        Core().SetReply("070001", Server::Packed(std::vector<LanguageInfo>{en, fr}));
        std::filesystem::remove_all(appFolder_.Path());
        std::filesystem::create_directories(appFolder_.Path());
        if (c.storeFrench) {
            Start();
            RunUntilWaiting();
            Answer("pick 2");
            ASSERT_EQ(RunUntilWaiting(), Lines{"WINDOW input Nom"});
            session_.reset();
        }
        Core().SetReply("070001", Server::Packed(c.listed));
        Start();
        EXPECT_EQ(RunUntilWaiting(), c.first);
        for (const Step& step : c.then) {
            if (std::string(step.action) == "none") {
                auto* list = dynamic_cast<Player::UI::ModalList*>(session_->Windows().Top());
                ASSERT_NE(list, nullptr);
                list->_dropDown->SetSelectedIndex(-1);
                list->OnOK();
            } else {
                Answer(step.action);
            }
            EXPECT_EQ(RunUntilWaiting(), step.shown) << step.action;
        }
    }
}

// The chapter's files: a download that ends short says why, its OK fetches again only what is
// missing, and the story is not played before every file is there.
TEST_F(AppStartupTest, AChapterDownloadThatEndsShortIsRetriedUntilComplete) {
    enum class Break { Nothing, Missing, Cut };
    struct Case {
        const char* label;
        std::int64_t freeMb;
        Break broken;  // what happens to "scene-1.bin", the chapter's second file
        Lines window;
    };
    const std::string kBroken = "scene-1.bin";
    const std::string kBefore = "chapter-1.bin";  // downloaded before it
    for (const Case& c : std::vector<Case>{
             Case{"out of space",
                  0,
                  Break::Nothing,
                  {"WINDOW message There is not enough free space for the story files. Free some space "
                   "and try again."}},
             Case{"one file missing", 1 << 20, Break::Missing, {kGeneralError}},
             Case{"one reply cut short", 1 << 20, Break::Cut, {kGeneralError}},
         }) {
        SCOPED_TRACE(c.label);
        session_.reset();
        std::filesystem::remove_all(appFolder_.Path());
        std::filesystem::create_directories(appFolder_.Path());
        Start();
        std::int64_t freeMb = c.freeMb;
        Player::AssetCacheSettings::Current().freeSpaceMb = [&freeMb](const std::filesystem::path&) {
            return std::optional<std::int64_t>(freeMb);
        };
        bool broken = c.broken != Break::Nothing;
        Core().SetStorageLookup([&](const std::string& path) -> std::optional<Server::StoredFile> {
            auto found = server_.Library().Find(path);
            const bool hit = path.size() >= kBroken.size() &&
                             path.compare(path.size() - kBroken.size(), kBroken.size(), kBroken) == 0;
            if (!found || !broken || !hit) return found;
            if (c.broken == Break::Missing) return std::nullopt;
            std::ifstream in(found->path, std::ios::binary);
            std::string content{std::istreambuf_iterator<char>(in), {}};
            found->content = content.substr(0, content.size() / 2);
            return found;
        });
        EXPECT_EQ(RunUntilWaiting(), (Lines{"WINDOW list Choose your language.", "LIST en|fr"}));
        Answer("pick 1");
        EXPECT_EQ(RunUntilWaiting(), c.window);
        // Short of the last file the story is not played, whatever the frames bring.
        EXPECT_EQ(RunUntilWaiting(), Lines{});
        freeMb = 1 << 20;
        broken = false;
        Core().ClearRequests();
        Answer("ok");
        EXPECT_EQ(RunUntilWaiting(), Lines{"WINDOW input Name"});
        const auto fetched = [&](const std::string& name) {
            const auto requests = Core().Requests();
            return std::count_if(requests.begin(), requests.end(), [&](const Server::LoggedRequest& r) {
                return r.path.size() >= name.size() &&
                       r.path.compare(r.path.size() - name.size(), name.size(), name) == 0;
            });
        };
        // The broken file was not kept as good: it is fetched again, the one before it is not.
        EXPECT_EQ(fetched(kBroken), 1);
        EXPECT_EQ(fetched(kBefore), c.broken == Break::Nothing ? 1 : 0);
        session_.reset();
        Core().SetStorageLookup([this](const std::string& path) { return server_.Library().Find(path); });
    }
}

// With every file of the chapter kept from the first run, the second goes straight on: no
// window, no file fetched.
TEST_F(AppStartupTest, WithEveryFileKeptTheSecondStartFetchesNone) {
    Start();
    RunUntilWaiting();
    Answer("pick 1");
    RunUntilWaiting();
    Answer("input Mia");
    ASSERT_EQ(RunUntilWaiting(), Lines{kFirstLine});
    session_->Quit();
    session_->Frame();
    session_.reset();
    Core().ClearRequests();
    Start();
    EXPECT_EQ(RunUntilWaiting(), Lines{kFirstLine});
    for (const Server::LoggedRequest& request : Core().Requests())
        EXPECT_EQ(request.path.find("-1.bin"), std::string::npos) << request.path;
}

TEST_F(AppStartupTest, ASecondRunIsTheSameInstallAndResumes) {
    Start();
    RunUntilWaiting();
    Answer("pick 2");
    RunUntilWaiting();
    Answer("input Mia");
    RunUntilWaiting();
    session_->Quit();
    session_->Frame();
    session_.reset();
    // The stored language is listed: no chooser; the name is known: no name window.
    Start();
    const Lines lines = RunUntilWaiting();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().rfind("TEXT ", 0), 0u) << lines.front();
}

// Keys from a string, each handed over only once the app waits for the reader; the run
// is told to stop when they are used up and the app waits again.
class KeysWhenWaiting final : public KeySource {
public:
    KeysWhenWaiting(AppSession& session, std::string keys) : session_(session), keys_(std::move(keys)) {}

    std::optional<char> ReadKey(double /*seconds*/) override {
        if (!Waiting() || at_ >= keys_.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return std::nullopt;
        }
        return keys_[at_++];
    }
    bool StopWanted() const override { return at_ >= keys_.size() && Waiting(); }

private:
    bool Waiting() const {
        return !session_.RequestPending() && session_.WhatWaits() != AppSession::Waiting::Nothing;
    }

    AppSession& session_;
    std::string keys_;
    std::size_t at_ = 0;
};

// In the terminal the name window takes the name as typed, q and a mistake put right
// included, and the story calls the reader by it.
TEST_F(AppStartupTest, TheTerminalTypesTheName) {
    AppSession& session = Start();
    KeysWhenWaiting keys(session, "1qix\x7fo\r");
    std::ostringstream terminal;
    EXPECT_EQ(RunAppTerminal(session, keys, terminal, [] {}), 0);
    EXPECT_NE(terminal.str().find("[input] Name\n"), std::string::npos) << terminal.str();
    EXPECT_NE(terminal.str().find("qix\b \bo\n"), std::string::npos) << terminal.str();
    EXPECT_NE(out_.str().find("TEXT Mira: The lighthouse lamp has gone dark again, qio."), std::string::npos)
        << out_.str();
}

}  // namespace
}  // namespace Quillane::Tools
