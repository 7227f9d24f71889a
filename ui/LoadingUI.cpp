/*
 * Keeps what callers ask of the loading layer outside the layer itself and applies it to the
 * instance once that has started. The static setters write to the loading part of the current
 * UiGlobals, then call UpdateVisible or Flush, which both do nothing until the instance's Start
 * has run. Visibility is held in lasting flags, while progress, data size and windows are used up
 * when applied.
 */
#include "ui/LoadingUI.h"

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/Host.h"
#include "host/ui/Canvas.h"
#include "host/ui/UiTemplate.h"
#include "ui/LoadingModalUI.h"
#include "ui/LoadingScreenUI.h"
#include "ui/UiGlobals.h"
#include "ui/UiTemplates.h"

namespace Quillane::Player::UI {
namespace {

UiGlobals::Loading& State() {
    return UiGlobals::Current().loading;
}

LoadingUI* Started() {
    LoadingUI* ui = State().instance.Get();
    return ui && ui->started ? ui : nullptr;
}

}  // namespace

LoadingUI::LoadingUI() = default;
LoadingUI::~LoadingUI() = default;

LoadingUI& LoadingUI::Create(Host::GameObject* parent) {
    auto tmpl = UiTemplates::Get("LoadingUI");
    Host::GameObject& root =
        tmpl ? tmpl->Instantiate(parent) : Host::Host::Current()->CreateObject("LoadingUI", parent);
    // A canvas that came with the template keeps its own depth; 100 goes only to one added here.
    if (!root.GetComponent<Host::Canvas>()) root.AddComponent<Host::Canvas>().SetDepth(100);
    LoadingUI& ui = root.AddComponent<LoadingUI>();
    ui.EnsureBound();
    return ui;
}

LoadingUI* LoadingUI::Instance() {
    return State().instance.Get();
}

void LoadingUI::Bind() {
    UiGlobals::Loading& state = State();
    // A later layer leaves the slot alone, so the static operations do not reach it while the
    // first one lives.
    if (!state.instance) state.instance = this;
    if (Host::GameObject* screen = Host::UiTemplate::Find(Object(), "LoadingScreen"))
        _loadingScreen = &screen->AddComponent<LoadingScreenUI>();
    if (_loadingScreen) _loadingScreen->EnsureBound();
    if (Host::GameObject* modal = Host::UiTemplate::Find(Object(), "Modal"))
        _modal = &modal->AddComponent<LoadingModalUI>();
    if (_modal) {
        _modal->_messageTemplate = UiTemplates::Get("ModalMessage");
        _modal->_list = UiTemplates::Get("ModalList");
        _modal->SetVisible(false);
    }
    _loadingHUD = Host::UiTemplate::Find(Object(), "HUD");
}

void LoadingUI::Start() {
    started = true;
    // Visibility goes first: showing a screen that was hidden hides its bar and label, so progress
    // flushed before this would vanish again.
    UpdateVisible();
    Flush();
}

void LoadingUI::Flush() {
    LoadingUI* ui = Started();
    if (!ui || ui != State().instance.Get()) return;
    UiGlobals::Loading& state = State();
    if (ui->_loadingScreen) {
        if (state.progress) ui->_loadingScreen->SetProgress(*state.progress);
        if (state.dataSize) ui->_loadingScreen->SetDataSize(state.dataSize->first, state.dataSize->second);
    }
    state.progress.reset();
    state.dataSize.reset();
    // The queue is taken out before the windows open, so a call that re-enters Flush meanwhile
    // neither opens them twice nor disturbs this loop. Without a modal they are dropped.
    auto windows = std::move(state.windows);
    state.windows.clear();
    if (ui->_modal)
        for (auto& open : windows) open(*ui->_modal);
}

void LoadingUI::UpdateVisible() {
    LoadingUI* ui = Started();
    if (!ui) return;
    const UiGlobals::Loading& state = State();
    if (ui->_loadingScreen) ui->_loadingScreen->Show(state.screenShown);
    // With both flags set the indicator is off; Show(false) then brings it back without another
    // ShowHud(true).
    if (ui->_loadingHUD) ui->_loadingHUD->SetActive(state.hudShown && !state.screenShown);
}

void LoadingUI::Show(bool visible) {
    State().screenShown = visible;
    UpdateVisible();
}

void LoadingUI::ShowHud(bool visible) {
    State().hudShown = visible;
    UpdateVisible();
}

bool LoadingUI::ScreenShown() {
    return State().screenShown;
}
bool LoadingUI::HudShown() {
    return State().hudShown;
}

void LoadingUI::SetProgress(float value) {
    // Just the latest value waits: 0.2 and then 0.5 before the start leave 0.5, whereas windows
    // queue up in order.
    State().progress = value;
    Flush();
}

void LoadingUI::SetDataSize(int loadedKB, int totalKB) {
    State().dataSize = std::make_pair(loadedKB, totalKB);
    Flush();
}

void LoadingUI::ShowMessage(std::string caption, std::string message, std::function<void()> onOK) {
    // The closure gives its onOK away when run, so it is good for one call, which is what Flush
    // makes.
    State().windows.push_back([caption = std::move(caption), message = std::move(message),
                               onOK = std::move(onOK)](LoadingModalUI& modal) mutable {
        modal.ShowMessage(caption, message, std::move(onOK));
    });
    Flush();
}

void LoadingUI::ShowList(std::string message, std::vector<std::string> options,
                         std::function<void(std::optional<std::string>)> onResult) {
    State().windows.push_back([message = std::move(message), options = std::move(options),
                               onResult = std::move(onResult)](LoadingModalUI& modal) mutable {
        modal.ShowList(message, std::move(options), std::move(onResult));
    });
    Flush();
}

}  // namespace Quillane::Player::UI
