#pragma once

#include "ui/ModalWindow.h"

#include <functional>

namespace Quillane::Player::UI {

// The end of a chapter: "Message" and the buttons "RestartFree", "RestartTicket",
// "Continue" and "DramaList" (each with a "Text" label). The window stays open after a
// choice; the shell closes its stack. The back key does nothing.
class ModalChapterEnd : public ModalWindow {
public:
    Host::Label* _message = nullptr;
    Host::GameObject* _restartFree = nullptr;
    Host::GameObject* _restartTicket = nullptr;
    Host::GameObject* _continue = nullptr;
    Host::GameObject* _dramaList = nullptr;
    std::function<void()> onRestart;
    std::function<void()> onContinue;
    std::function<void()> onDramaList;

    void SetFreeRestart(bool free);
    void OnRestart() {
        if (onRestart) onRestart();
    }
    void OnContinue() {
        if (onContinue) onContinue();
    }
    void OnDramaList() {
        if (onDramaList) onDramaList();
    }
    void Back() override {}

    // The "Text" label of a button, bound to the text table.
    static void LocalizeButton(Host::GameObject* button);

protected:
    void Bind() override;
    void BindLabels() override;
};

}  // namespace Quillane::Player::UI
