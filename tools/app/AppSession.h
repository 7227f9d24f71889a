#pragma once

#include "app/AppConfiguration.h"
#include "host/Handle.h"
#include "host/Host.h"
#include "host/Preferences.h"
#include "host/ScopedContext.h"
#include "resources/userdata/UserDataStore.h"
#include "tools/app/AppWindows.h"
#include "tools/app/ChapterEndTap.h"
#include "tools/player/PlayerGameUi.h"
#include "tools/player/PlayerSession.h"
#include "tools/player/PlayerView.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Quillane::Host {
class SdlInputSource;
}
namespace Quillane::Player {
class QTE;
}
namespace Quillane::Player::UI {
class GameUI;
}
namespace Quillane::Player::DramaApp {
class DramaClient;
class IndividualDrama;
class LocalSave;
class UIController;
}  // namespace Quillane::Player::DramaApp

namespace Quillane::Tools {

class StoryScreenTee;

// One run of the app: a context of its own with a host stepping 30 frames a second, the
// story engine with its modules, the data client for the configured server, the local save,
// the menu's windows and the loading layer, and the start-up component that runs the road
// from the first frame on. Every file lives under the data folder.
class AppSession {
public:
    enum class Waiting { Nothing, Window, Text, Choices, Message, Question, Game };

    // windowLine gets the transcript lines of the windows (WINDOW, LIST) as they open.
    AppSession(Player::DramaApp::AppConfiguration configuration, const std::filesystem::path& dataFolder,
               PlayerView& view, std::function<void(const std::string&)> windowLine,
               PlayerScreen screen = {});
    ~AppSession();
    AppSession(const AppSession&) = delete;
    AppSession& operator=(const AppSession&) = delete;

    // Runs one frame and shows it; the windows opened in it are reported to the view.
    void Frame();
    void Tap(std::int32_t count = 1) { tapsPending_ += count; }
    std::int32_t TapsPending() const { return tapsPending_; }
    // Nothing while a request to the server is on its way.
    Waiting WhatWaits() const;
    bool RequestPending() const;
    // Counts the chapter ends that reached the app's listener.
    std::int32_t ChapterEnds() const { return chapterEnds_; }
    // The reader leaves: the app's quit handling writes what is pending.
    void Quit();
    // The reader closed the window.
    bool QuitRequested() const { return host_.GetInput().QuitRequested(); }

    Host::Host& GetHost() { return host_; }
    PlayerGameUi& Ui() { return ui_; }
    AppWindows& Windows() { return windows_; }
    Player::DramaApp::IndividualDrama& Drama() const { return *drama_; }

private:
    void BuildLayers();
    void TapListener();

    Host::ScopedContext context_;
    // Before the host, which its objects' last writes (the save on quit) outlive.
    Player::UserDataStore store_;
    Host::Host host_;
    int screenWidth_;
    int screenHeight_;
    PlayerView& view_;
    std::function<void(const std::string&)> windowLine_;
    Host::Graphics* graphics_ = nullptr;
    Host::Preferences* preferences_ = nullptr;
    PlayerGameUi ui_;
    AppWindows windows_;
    Player::QTE* qte_ = nullptr;
    Player::UI::GameUI* screen_ = nullptr;
    std::unique_ptr<StoryScreenTee> tee_;
    std::unique_ptr<ChapterEndTap> listenerTap_;
    Player::DramaApp::DramaClient* client_ = nullptr;
    Player::DramaApp::LocalSave* save_ = nullptr;
    Player::DramaApp::UIController* controller_ = nullptr;
    Player::DramaApp::IndividualDrama* drama_ = nullptr;
    std::int32_t tapsPending_ = 0;
    // The window's clicks and keys, in runs with a window.
    std::unique_ptr<Host::SdlInputSource> windowInput_;
    std::int32_t chapterEnds_ = 0;
    bool drawsPixels_ = false;
};

}  // namespace Quillane::Tools
