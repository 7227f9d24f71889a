/*
 * Puts the app together in a context of its own and steps it. The constructor installs graphics,
 * input, HTTP and the story modules, then wires the components of one "App" object; the menu and
 * loading layers come later, when the start-up component calls its scene builder. Frame advances
 * the host and then brings the listener, the picture, the window reports and the view up to date,
 * and WhatWaits reads the state this leaves. Content is given pointers to objects the session
 * owns, so the destructor takes them back.
 */
#include "tools/app/AppSession.h"

#include "app/DramaClient.h"
#include "app/IndividualDrama.h"
#include "app/LocalSave.h"
#include "app/UIController.h"
#include "host/HttpService.h"
#include "host/graphics/Graphics.h"
#include "host/graphics/NullDevice.h"
#include "host/graphics/SdlInputSource.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiInputRouter.h"
#include "host/ui/UiRect.h"
#include "net/connection/HttpRequestTransport.h"
#include "resources/providers/ResProviders.h"
#include "runtime/Content.h"
#include "runtime/Engine.h"
#include "runtime/QTE.h"
#include "runtime/UiHitTest.h"
#include "tools/player/StoryModules.h"
#include "tools/player/StoryScreenTee.h"
#include "ui/GameUI.h"
#include "ui/LoadingModalUI.h"
#include "ui/LoadingUI.h"
#include "ui/MenuModalUI.h"
#include "ui/MenuUnderModalUI.h"

#include <utility>

namespace Quillane::Tools {
namespace {

using namespace Player::DramaApp;

// Between the story screen's canvas (10) and the loading layer's (100).
constexpr float kMenuCanvasDepth = 50;

Player::DramaApp::DramaClient::Settings ClientSettings(const AppConfiguration& configuration) {
    DramaClient::Settings settings;
    settings.server.apiUrl = configuration.apiUrl;
    settings.server.oauthUrl = configuration.oauthUrl;
    settings.server.clientSecret = configuration.clientSecret;
    settings.appPackage = configuration.package;
    return settings;
}

}  // namespace

// The members are built in the order of the class, not of this list: the host needs the context,
// and ui_ needs the host's clock. Moving a member in the header can break this.
AppSession::AppSession(AppConfiguration configuration, const std::filesystem::path& dataFolder,
                       PlayerView& view, std::function<void(const std::string&)> windowLine,
                       PlayerScreen screen)
    : store_(dataFolder),
      host_(context_.Get()),
      screenWidth_(screen.width),
      screenHeight_(screen.height),
      view_(view),
      windowLine_(std::move(windowLine)),
      ui_(host_.GetClock(), view) {
    if (!screen.device) screen.device = std::make_shared<Host::NullDevice>();
    graphics_ =
        &Host::Graphics::Install(context_.Get(), std::move(screen.device), screenWidth_, screenHeight_);
    drawsPixels_ = graphics_->Device().DrawsPixels();
    host_.GetInput().SetScreenSize(screenWidth_, screenHeight_);
    // Null when the device offers no window input; the taps asked for through Tap are then the
    // only input this source gives.
    windowInput_ = Host::SdlInputSource::ForDevice(graphics_->Device());
    const bool clicksReachScreen = windowInput_ != nullptr;
    // Called when the host wants input. Each call uses up one pending tap, so Tap(3) is spread
    // over three calls, each a press at the middle of the screen: 640, 360 on a screen of 1280 by
    // 720. The function keeps this, which holds because a session cannot be copied.
    host_.SetInputSource([this](Host::Input& input) {
        // Scripted taps go to the story; a window's clicks reach the drawn widgets too.
        Host::UiInputRouter::Current().SetEnabled(windowInput_ && tapsPending_ == 0);
        if (windowInput_) windowInput_->Fill(input);
        if (tapsPending_ > 0) {
            --tapsPending_;
            input.PressPrimary(static_cast<float>(screenWidth_) / 2.0f,
                               static_cast<float>(screenHeight_) / 2.0f);
        }
    });
    preferences_ = &context_.Get().Set(std::make_unique<Host::Preferences>(dataFolder / "preferences.json"));
    // The store is a member, so the context gets it without ownership and the destructor withdraws
    // it.
    context_.Get().SetUnowned(&store_);
    // The server's requests go through the one HTTP transport of the context.
    context_.Get().Set<Player::DramaApp::RequestTransport>(
        std::make_unique<Player::DramaApp::HttpRequestTransport>(
            Host::HttpService::Install({}, context_.Get())));

    const StoryModules modules = StoryModules::Install(host_, context_.Get());
    qte_ = modules.qte;
    Player::Content::SetGameUi(&ui_);
    if (!clicksReachScreen) Player::UiHitTest::Install(nullptr);

    Host::GameObject& app = host_.CreateObject("App");
    // ClientSettings copies out of the configuration, so this has to come before the configuration
    // is moved into drama_.
    client_ = &app.AddComponent<DramaClient>(ClientSettings(configuration), store_);
    save_ = &app.AddComponent<LocalSave>(store_);
    controller_ = &app.AddComponent<UIController>();
    drama_ = &app.AddComponent<IndividualDrama>();
    // The components find each other through these fields, which are all set before the first
    // frame runs.
    drama_->_client = client_;
    drama_->_save = save_;
    drama_->_ui = controller_;
    drama_->configuration = std::move(configuration);
    drama_->persistentDataPath = dataFolder.string();
    drama_->temporaryCachePath = (dataFolder / "cache").string();
    // Only registered here. Until the builder runs, windows_ has been given no stacks and the
    // controller has not been given its two modals.
    drama_->sceneBuilders = {[this] { BuildLayers(); }};
    controller_->settings = &drama_->settings;
}

AppSession::~AppSession() {
    // Transfers still in flight are dropped before what their callbacks would reach goes.
    Host::HttpService::Install({}, context_.Get());
    // Content may point at ui_ or tee_ and at listenerTap_, which are destroyed after this body;
    // the pointers are cleared while those objects still exist.
    Player::Content::SetGameUi(nullptr);
    Player::Content::SetListener(nullptr);
    Player::ResProviders::Reset();
    context_.Get().SetUnowned<Player::UserDataStore>(nullptr);
}

void AppSession::BuildLayers() {
    // The menu's two stacks draw on a canvas of their own, over the story screen and under
    // the loading layer; without it their windows lay out but never show or take a click.
    Host::GameObject& menuRoot = host_.CreateObject("Menu");
    menuRoot.AddComponent<Host::UiRect>();
    menuRoot.AddComponent<Host::Canvas>().SetDepth(kMenuCanvasDepth);
    Host::GameObject& under = host_.CreateObject("MenuUnderModal", &menuRoot);
    under.AddComponent<Host::UiRect>().Stretch();
    auto& underModal = under.AddComponent<Player::UI::MenuUnderModalUI>();
    underModal.UseStockTemplates();

    Host::GameObject& menu = host_.CreateObject("MenuModal", &menuRoot);
    menu.AddComponent<Host::UiRect>().Stretch();
    auto& menuModal = menu.AddComponent<Player::UI::MenuModalUI>();
    menuModal.UseStockTemplates();
    controller_->_modal = &menuModal;
    controller_->_underModal = &underModal;

    Player::UI::LoadingUI& loading = Player::UI::LoadingUI::Create();
    // From the lowest to the highest. AppWindows::Top searches from the end, so a window of the
    // loading layer is answered before one of the menu.
    windows_.SetStacks({&underModal, &menuModal, loading._modal});

    if (drawsPixels_) {
        // Runs that draw show the story screen too; the transcript still comes from ours.
        screen_ = &Player::UI::GameUI::Create();
        // The tee takes the place of ui_ as Content's game UI and is given both screens, while
        // WhatWaits and the scripts go on reading ui_.
        tee_ = std::make_unique<StoryScreenTee>(ui_, *screen_);
        Player::Content::SetGameUi(tee_.get());
    }
}

// Puts a ChapterEndTap around the listener Content has at the moment, to count chapter ends and
// pass them to the view. It runs every frame since the listener may be set or replaced while the
// app runs. Finding our own tap there means the work is done; without that test each frame would
// wrap the tap once more.
void AppSession::TapListener() {
    Player::ContentListener* listener = Player::Content::Listener();
    if (!listener || listener == listenerTap_.get()) return;
    auto tap = std::make_unique<ChapterEndTap>(*listener, [this] {
        ++chapterEnds_;
        view_.ChapterEnd();
    });
    // The new tap is set before the assignment below destroys the old one, so Content is not left
    // with a dangling pointer.
    Player::Content::SetListener(tap.get());
    listenerTap_ = std::move(tap);
}

// The order counts: the listener is looked at after the host's frame, which may have set it, and
// ReportOpened has to run before WhatWaits is asked, because Top only gives windows already
// reported.
void AppSession::Frame() {
    host_.RunFrame();
    TapListener();
    graphics_->RenderFrame();
    windows_.ReportOpened(windowLine_);
    view_.Frame(ui_, qte_->RunningCount());
}

bool AppSession::RequestPending() const {
    return Host::HttpService::Transport(host_.GetContext()).Pending() > 0;
}

// The first match wins, from what covers the most to what covers the least: with a window open
// over a set of choices the answer is Window, and the choices count again once it has closed.
AppSession::Waiting AppSession::WhatWaits() const {
    if (RequestPending()) return Waiting::Nothing;
    if (windows_.Top()) return Waiting::Window;
    // Tested after the windows, so a window that opens during loading can still be answered.
    if (Player::UI::LoadingUI::ScreenShown() || Player::Engine::IsLoading()) return Waiting::Nothing;
    if (const PlayerGameUi::Window* window = ui_.TopWindow())
        return window->yesNo ? Waiting::Question : Waiting::Message;
    if (!ui_.Choices().empty()) return Waiting::Choices;
    if (qte_->Current()) return Waiting::Game;
    const Player::Engine* engine = Player::Engine::Instance();
    // The text waits only when its box is visible, the timeline stands at the end of a segment and
    // the whole text is out. If one of these is missing, the story is still moving.
    if (ui_.TextBoxVisible() && engine && engine->CurrentTimeline().AtSegmentEnd() && ui_.TextComplete())
        return Waiting::Text;
    return Waiting::Nothing;
}

void AppSession::Quit() {
    host_.Quit();
}

}  // namespace Quillane::Tools
