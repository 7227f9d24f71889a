#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/PlayerStoryHandlers.h"
#include "app/RubyWallet.h"
#include "app/SaveKeeper.h"
#include "app/StoryStarter.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/Vector.h"
#include "host/graphics/Graphics.h"
#include "resources/userdata/UserDataStore.h"
#include "runtime/Content.h"
#include "runtime/QTE.h"
#include "tools/player/CountAnnouncer.h"
#include "tools/player/PlayerGameUi.h"
#include "tools/player/PlayerUiListener.h"
#include "tools/player/PlayerView.h"
#include "tools/player/StoryScreenTee.h"
#include "tools/player/StorySource.h"

namespace Quillane::Tools {

// Where a session's scene is drawn: the device (none: the null device, no pixels) and
// the screen size in pixels.
struct PlayerScreen {
    std::shared_ptr<Host::GraphicsDevice> device;
    int width = 720;
    int height = 1280;
};

// One story being played: a context of its own with a host stepping 30 frames a second,
// graphics on the given device and screen, the engine with the story modules (text and
// choices, tapping games, flow, layout, sound, the 2D scene with its node kinds and
// videos), the player's story screen, and the app's side (saves in
// the story's data folder, the backlog, the wallet) installed as the story's listener.
class PlayerSession {
public:
    // What the story waits for the reader to do, if anything.
    enum class Waiting { Nothing, Text, Choices, Message, Question, Game };

    // storeFolder: the folder of the story's own data (its saves and backlog).
    PlayerSession(StorySource story, const std::filesystem::path& storeFolder, PlayerView& view,
                  std::int32_t rubies, std::map<std::string, std::int32_t, std::less<>> prices,
                  PlayerScreen screen = {});
    ~PlayerSession();
    PlayerSession(const PlayerSession&) = delete;
    PlayerSession& operator=(const PlayerSession&) = delete;

    // Starts the chapter: the given one, else the saved one (at first episode 1 chapter 1);
    // fresh: from its beginning, as if there were no save. None when the story plays, else
    // the reason in one line. A session whose chapter ended may start again.
    std::optional<std::string> Start(std::optional<std::int32_t> episode, std::optional<std::int32_t> chapter,
                                     bool fresh = false);

    // What the reader did, filled into the input at the start of a frame, before the taps
    // handed in with Tap (a window's events, the terminal's keys).
    using ReaderInput = std::function<void(Host::Input&)>;

    // Runs one frame (taps handed in with Tap land in it, and what reader fills in) and
    // shows it.
    void Frame(const ReaderInput& reader = {});
    // A tap at the screen's centre in each of the next count frames.
    void Tap(std::int32_t count = 1) { tapsPending_ += count; }
    // A tap at screen pixel (x, y), origin bottom left, in the next frame.
    void TapAt(float x, float y);
    std::int32_t TapsPending() const { return tapsPending_; }

    Waiting WhatWaits() const;
    bool ChapterEnded() const { return chapterEnded_; }
    // Why the story can not go on (a jump to an id the chapter does not have), else none.
    const std::optional<std::string>& Stopped() const { return stopped_; }
    // The reader leaves: the save and the backlog are written; false when they could not be.
    bool SaveAndLeave() { return handlers_.SaveNow(); }
    std::int32_t Rubies() const { return wallet_.Rubies(); }

    Host::Host& GetHost() { return host_; }
    Host::Graphics& GetGraphics() { return *graphics_; }
    PlayerGameUi& Ui() { return ui_; }
    // The drawn story screen, in runs that draw; nullptr otherwise.
    Player::UI::GameUI* Screen() const { return screen_; }
    // Opens the drawn backlog (nothing without a drawn screen).
    void OpenBacklog();
    // Escape: the drawn backlog, else the top window (a question answers no); false when
    // nothing was open.
    bool CloseTopWindow();
    Player::Content& GetContent() { return *content_; }
    std::string BacklogText() const;
    // From the next frame on, the sound goes into a WAV file; false when it can not be made.
    bool CaptureAudio(const std::filesystem::path& path);

private:
    Host::ScopedContext context_;
    Host::Host host_;
    Host::Graphics* graphics_ = nullptr;
    int screenWidth_;
    int screenHeight_;
    PlayerView& view_;
    StorySource story_;
    Player::UserDataStore store_;
    Player::DramaApp::SaveKeeper saves_;
    Player::DramaApp::RubyWallet wallet_;
    Player::DramaApp::PlayerStoryHandlers handlers_;
    Player::DramaApp::StoryStarter starter_;
    PlayerGameUi ui_;
    Player::UI::GameUI* screen_ = nullptr;
    std::unique_ptr<StoryScreenTee> tee_;
    std::unique_ptr<PlayerUiListener> screenListener_;
    // Only a window's clicks reach the drawn widgets; scripted and key taps go to the
    // story as they always did.
    bool clicksReachScreen_ = false;
    Player::Content* content_ = nullptr;
    Player::QTE* qte_ = nullptr;
    std::shared_ptr<CountAnnouncer> announcer_;
    std::int32_t tapsPending_ = 0;
    // Set only while Frame runs: the frames a start runs take nothing from the reader.
    const ReaderInput* reader_ = nullptr;
    std::optional<Host::Vector2> tapAt_;
    bool chapterEnded_ = false;
    std::optional<std::string> stopped_;
};

}  // namespace Quillane::Tools
