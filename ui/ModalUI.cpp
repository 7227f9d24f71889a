/*
 * Keeps the open windows in a vector whose back is the topmost. Opening and closing change that
 * vector and then call UpdateVisible, which brings the screen in line with it. Windows are held by
 * handle, so one destroyed elsewhere reads as null and is dropped.
 */
#include "ui/ModalUI.h"

#include "host/GameObject.h"
#include "host/Log.h"
#include "host/Step.h"
#include "host/ui/UiTemplate.h"
#include "ui/ModalMessage.h"

#include <algorithm>

namespace Quillane::Player::UI {

void ModalUI::OpenModal(ModalWindow* window) {
    if (!window) return;
    modals.emplace_back(window);
    UpdateVisible();
}

void ModalUI::CloseModal(ModalWindow* window) {
    const auto found = std::find_if(modals.begin(), modals.end(),
                                    [&](const Host::Handle<ModalWindow>& h) { return h.Get() == window; });
    // A dead handle also gives nullptr, so a null window could match one; the first test rules
    // that out.
    if (!window || found == modals.end()) return;
    window->Show(false, this);
    DestroyLater(window);
    modals.erase(found);
    UpdateVisible();
}

void ModalUI::UpdateVisible() {
    // A window destroyed from outside leaves the stack.
    std::erase_if(modals, [](const Host::Handle<ModalWindow>& h) { return !h; });
    Object().SetActive(!modals.empty());
    if (modals.empty()) return;
    ModalWindow* top = modals.back().Get();
    // With A shown and B just pushed, shown is A and top is B, so A is hidden before B appears.
    ModalWindow* shown = nullptr;
    for (const auto& window : modals)
        if (window->IsVisible()) {
            shown = window.Get();
            break;
        }
    if (shown == top) return;
    if (shown) shown->Show(false, this);
    top->Show(true, this);
}

void ModalUI::CloseAll() {
    while (!modals.empty()) {
        ModalWindow* top = modals.back().Get();
        if (!top) {
            modals.pop_back();
            continue;
        }
        CloseModal(top);
        // Runs after the window left the stack; a window its handler opens in this stack is closed
        // by the same loop.
        top->Dismissed();
    }
    UpdateVisible();
}

void ModalUI::CloseTopmost() {
    if (modals.empty()) return;
    // Asks the window instead of closing it, so one that refuses Back stays open.
    if (ModalWindow* top = modals.back().Get()) top->Back();
}

void ModalUI::SetVisible(bool visible) {
    Object().SetActive(visible);
}

void ModalUI::DestroyLater(ModalWindow* window) {
    Host::Handle<ModalWindow> handle(window);
    // The handle is a parameter, not a capture: the coroutine frame copies parameters, while
    // captures would die with the temporary lambda.
    StartStep([](Host::Handle<ModalWindow> target) -> Host::Step {
        co_await Host::NextFrame();
        co_await Host::NextFrame();
        if (ModalWindow* w = target.Get()) w->DestroyWindow();
    }(handle));
}

Host::GameObject* ModalUI::Instantiate(const std::shared_ptr<const Host::UiTemplate>& tmpl) {
    if (!tmpl) {
        Host::Log::Error("a window template is missing");
        return nullptr;
    }
    return &tmpl->Instantiate(&Object());
}

ModalMessage* ModalUI::ShowMessage(std::string_view caption, std::string_view message,
                                   std::function<void()> onOK) {
    ModalMessage* window = Make<ModalMessage>(_messageTemplate);
    if (!window) return nullptr;
    window->SetCaption(caption);
    window->SetMessage(message);
    window->onResult = std::move(onOK);
    OpenModal(window);
    return window;
}

}  // namespace Quillane::Player::UI
