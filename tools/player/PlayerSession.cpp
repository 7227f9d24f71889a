/*
 * Wires one story to a host, graphics, the engine's modules and the app's saves and wallet, then
 * drives it frame by frame. Taps are queued by the caller and reach the story through the input
 * source installed in the constructor, while story events come back through handlers that set the
 * chapter-end and stop flags. Start has to succeed before frames are worth running; after that
 * Frame advances the story and WhatWaits tells the caller what to offer the reader.
 */
#include "tools/player/PlayerSession.h"

#include "tools/player/StoryModules.h"

#include <utility>

#include "host/audio/AudioSystem.h"
#include "host/audio/WavCaptureOutput.h"
#include "host/graphics/NullDevice.h"
#include "host/ui/UiInputRouter.h"
#include "resources/providers/ResProviders.h"
#include "runtime/Engine.h"
#include "runtime/PlayerSettings.h"
#include "runtime/UiHitTest.h"
#include "ui/BacklogUI.h"
#include "ui/DefaultTexts.h"
#include "ui/GameUI.h"
#include "ui/GameUIListener.h"

namespace Quillane::Tools {
namespace {

// A start whose files load on later frames gets this long before it counts as failed.
constexpr int kStartFrames = 300;

}  // namespace

PlayerSession::PlayerSession(StorySource story, const std::filesystem::path& storeFolder, PlayerView& view,
                             std::int32_t rubies, std::map<std::string, std::int32_t, std::less<>> prices,
                             PlayerScreen screen)
    : host_(context_.Get()),
      screenWidth_(screen.width),
      screenHeight_(screen.height),
      view_(view),
      story_(std::move(story)),
      store_(storeFolder),
      saves_(store_),
      wallet_(rubies),
      handlers_(saves_, wallet_),
      starter_(store_, saves_, handlers_),
      ui_(host_.GetClock(), view) {
    wallet_.SetPrices(std::move(prices));
    // A missing device becomes the null device, so later code can use graphics_ without asking
    // whether anything is drawn.
    if (!screen.device) screen.device = std::make_shared<Host::NullDevice>();
    graphics_ =
        &Host::Graphics::Install(context_.Get(), std::move(screen.device), screenWidth_, screenHeight_);
    host_.GetInput().SetScreenSize(screenWidth_, screenHeight_);
    // The order matters: the reader's input goes in first, then at most one queued tap. Centre
    // taps go before a TapAt position, which waits until none are pending: after Tap(2) and TapAt,
    // the position is pressed in the third frame. The router is switched off each time and comes
    // on only for a TapAt in a window run, so centre taps never go to the drawn widgets.
    host_.SetInputSource([this](Host::Input& input) {
        if (reader_ && *reader_) (*reader_)(input);
        Host::UiInputRouter::Current().SetEnabled(false);
        if (tapsPending_ > 0) {
            --tapsPending_;
            input.PressPrimary(static_cast<float>(screenWidth_) / 2.0f,
                               static_cast<float>(screenHeight_) / 2.0f);
        } else if (tapAt_) {
            Host::UiInputRouter::Current().SetEnabled(clicksReachScreen_);
            input.PressPrimary(tapAt_->x, tapAt_->y);
            tapAt_.reset();
            input.ReleasePrimary();
        }
    });

    const StoryModules modules = StoryModules::Install(host_, context_.Get());
    content_ = modules.content;
    qte_ = modules.qte;
    // In front of the tapping-game module, so the announcement comes before the game.
    announcer_ = std::make_shared<CountAnnouncer>(
        [this](std::int32_t count, float time) { view_.CountGame(count, time); });
    Player::Engine::RegisterModule(announcer_, false, -100);

    handlers_.onChapterEnd = [this](std::string_view) {
        chapterEnded_ = true;
        view_.ChapterEnd();
    };
    // Only the first missing target is kept, so the reason shown is the one that stopped the
    // story; Start clears it.
    Player::Engine::SetMissedJumpHandler([this](std::string_view id) {
        if (!stopped_)
            stopped_ = "the story goes to '" + std::string(id) + "', which is not in the chapter; stopped";
    });
    handlers_.onPause = [this](bool paused) { view_.Notice(paused ? "paused" : "playing"); };
    handlers_.onPurchaseRefused = [this](std::string_view message) { view_.Notice(message); };
    Player::Content::SetListener(&handlers_);
    // Without pixels the story talks to ui_ alone, and screen_, tee_ and the screen listener stay
    // null. Code that uses the drawn screen has to test screen_ first.
    if (!graphics_->Device().DrawsPixels()) {
        Player::Content::SetGameUi(&ui_);
        return;
    }
    // Runs that draw show the story screen over the scene, in the default texts.
    Player::UI::DefaultTexts::Install();
    screen_ = &Player::UI::GameUI::Create();
    screenListener_ = std::make_unique<PlayerUiListener>(handlers_, [this] { return BacklogText(); });
    Player::UI::GameUIListener::Set(screenListener_.get());
    tee_ = std::make_unique<StoryScreenTee>(ui_, *screen_);
    Player::Content::SetGameUi(tee_.get());
    clicksReachScreen_ = graphics_->Device().HasWindow();
    if (!clicksReachScreen_) Player::UiHitTest::Install(nullptr);
}

void PlayerSession::OpenBacklog() {
    if (screen_) screen_->OnBacklog();
}

// Closes one thing per call, the drawn backlog before any window, so repeated calls peel them off
// one at a time.
bool PlayerSession::CloseTopWindow() {
    if (screen_ && screen_->_backlog && screen_->_backlog->Object().ActiveSelf()) {
        screen_->_backlog->Show(false);
        return true;
    }
    if (const PlayerGameUi::Window* window = ui_.TopWindow()) {
        if (window->yesNo)
            ui_.Answer(false);
        else
            ui_.CloseMessage();
        return true;
    }
    return false;
}

// These registrations point at members of this object. The body runs before the members are
// destroyed, so they are taken back while their targets still exist.
PlayerSession::~PlayerSession() {
    Player::Content::SetGameUi(nullptr);
    Player::UI::GameUIListener::Set(nullptr);
    Player::Content::SetListener(nullptr);
    Player::ResProviders::Reset();
}

// The saved place is used only when neither number is given and the start is not fresh. Otherwise
// a missing number becomes 1: chapter 3 alone means episode 1 chapter 3, whatever episode was
// saved, and a fresh start without numbers plays episode 1 chapter 1.
std::optional<std::string> PlayerSession::Start(std::optional<std::int32_t> episode,
                                                std::optional<std::int32_t> chapter, bool fresh) {
    chapterEnded_ = false;
    stopped_.reset();
    saves_.Read();
    if (fresh) starter_.StartFresh();
    if (!episode && !chapter && !fresh) {
        episode = saves_.Save().episode;
        chapter = saves_.Save().chapter;
    }
    Player::ResProviders::SetCurrent(story_.provider);
    const Player::PlayerSettings settings;
    Player::Engine::ApplySettings(&settings);

    bool done = false;
    std::optional<std::string> failure;
    starter_.Play(*story_.drama, episode.value_or(1), chapter.value_or(1),
                  [&done, &failure](std::optional<std::string> error) {
                      done = true;
                      failure = std::move(error);
                  });
    // The callback may come during Play or in a later frame, so the host is stepped until it does.
    // At 30 frames a second the 300 frames are ten seconds of story time. Nothing is rendered or
    // shown to the view meanwhile.
    for (int frame = 0; !done && frame < kStartFrames; ++frame) host_.RunFrame();
    if (!done) return "the chapter did not load";
    return failure;
}

// There is one slot: a second call before the tap is used replaces the first.
void PlayerSession::TapAt(float x, float y) {
    tapAt_ = Host::Vector2{x, y};
}

// The pointer to the caller's function is held only while the host runs its frame, as the function
// may be a temporary. Rendering and the view come afterwards and so show the state this frame
// produced.
void PlayerSession::Frame(const ReaderInput& reader) {
    reader_ = &reader;
    host_.RunFrame();
    reader_ = nullptr;
    graphics_->RenderFrame();
    view_.Frame(ui_, qte_->RunningCount());
}

// Tested from the front of the screen to the back: a question open over three choices gives
// Question, and the choices count again once it is answered. Text comes last and needs both the
// end of the segment and a fully typed line.
PlayerSession::Waiting PlayerSession::WhatWaits() const {
    if (Player::Engine::IsLoading()) return Waiting::Nothing;
    if (const PlayerGameUi::Window* window = ui_.TopWindow())
        return window->yesNo ? Waiting::Question : Waiting::Message;
    if (!ui_.Choices().empty()) return Waiting::Choices;
    if (qte_->Current()) return Waiting::Game;
    const Player::Engine* engine = Player::Engine::Instance();
    if (engine && engine->CurrentTimeline().AtSegmentEnd() && ui_.TextComplete()) return Waiting::Text;
    return Waiting::Nothing;
}

std::string PlayerSession::BacklogText() const {
    const auto& backlog = starter_.Backlog();
    return backlog ? backlog->GetBacklogText() : std::string();
}

bool PlayerSession::CaptureAudio(const std::filesystem::path& path) {
    Host::AudioSystem& audio = Host::AudioSystem::Of(host_);
    auto capture = std::make_unique<Host::WavCaptureOutput>(path, audio.Mixer()->SampleRate());
    // The output is swapped only once the file is open, so a path that fails leaves the current
    // sound output in place.
    if (!capture->IsOpen()) return false;
    audio.SetOutput(std::move(capture));
    return true;
}

}  // namespace Quillane::Tools
