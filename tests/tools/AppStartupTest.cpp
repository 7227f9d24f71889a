#include "host/TemporaryFolder.h"
#include "tools/app/AppSession.h"
#include "tools/player/TranscriptView.h"
#include "tools/server/DramaServer.h"
#include "ui/ModalWindow.h"

#include <gtest/gtest.h>

#include <chrono>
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
    EXPECT_EQ(RunUntilWaiting(), (Lines{"WINDOW input SETTING_NAME"}));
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
        EXPECT_EQ(next, Lines{"WINDOW input SETTING_NAME"});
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
    EXPECT_EQ(RunUntilWaiting(), Lines{"WINDOW input SETTING_NAME"});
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

}  // namespace
}  // namespace Quillane::Tools
