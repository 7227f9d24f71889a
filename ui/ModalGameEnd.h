#pragma once

#include "ui/ModalWindow.h"

#include <functional>

namespace Quillane::Player::UI {

// The end of the story: "Message" and the buttons "RestartChapter", "RestartEpisode" and
// "DramaList" (each with a "Text" label). Stays open after a choice; the back key does
// nothing.
class ModalGameEnd : public ModalWindow {
public:
    Host::Label* _message = nullptr;
    Host::GameObject* _restartChapter = nullptr;
    Host::GameObject* _restartEpisode = nullptr;
    Host::GameObject* _dramaList = nullptr;
    std::function<void()> onRestartChapter;
    std::function<void()> onRestartEpisode;
    std::function<void()> onDramaList;

    void OnRestartChapter() {
        if (onRestartChapter) onRestartChapter();
    }
    void OnRestartEpisode() {
        if (onRestartEpisode) onRestartEpisode();
    }
    void OnDramaList() {
        if (onDramaList) onDramaList();
    }
    void Back() override {}

protected:
    void Bind() override;
    void BindLabels() override;
};

}  // namespace Quillane::Player::UI
