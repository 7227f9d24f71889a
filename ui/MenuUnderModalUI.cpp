/*
 * Opens the end-of-chapter and end-of-story windows, with the same steps as the menu's stack: make
 * from the template, fill, set callbacks, open last. A window that could not be made gives
 * nullptr, and its callbacks are dropped.
 */
#include "ui/MenuUnderModalUI.h"

#include "ui/ModalChapterEnd.h"
#include "ui/ModalGameEnd.h"
#include "ui/UiTemplates.h"

namespace Quillane::Player::UI {

void MenuUnderModalUI::UseStockTemplates() {
    _messageTemplate = UiTemplates::Get("ModalMessage");
    _chapterEnd = UiTemplates::Get("ModalChapterEnd");
    _gameEnd = UiTemplates::Get("ModalGameEnd");
}

ModalChapterEnd* MenuUnderModalUI::ShowChapterEnd(bool freeRestart, std::function<void()> onRestart,
                                                  std::function<void()> onContinue,
                                                  std::function<void()> onDramaList) {
    ModalChapterEnd* window = Make<ModalChapterEnd>(_chapterEnd);
    if (!window) return nullptr;
    // Chooses which of the two restart buttons is seen; both lead to onRestart, so a caller that
    // treats them differently must remember freeRestart itself.
    window->SetFreeRestart(freeRestart);
    window->onRestart = std::move(onRestart);
    window->onContinue = std::move(onContinue);
    window->onDramaList = std::move(onDramaList);
    OpenModal(window);
    return window;
}

ModalGameEnd* MenuUnderModalUI::ShowGameEnd(std::function<void()> onRestartChapter,
                                            std::function<void()> onRestartEpisode,
                                            std::function<void()> onDramaList) {
    ModalGameEnd* window = Make<ModalGameEnd>(_gameEnd);
    if (!window) return nullptr;
    // The window stays open after a choice, so these callbacks can run more than once and must
    // allow for it.
    window->onRestartChapter = std::move(onRestartChapter);
    window->onRestartEpisode = std::move(onRestartEpisode);
    window->onDramaList = std::move(onDramaList);
    OpenModal(window);
    return window;
}

}  // namespace Quillane::Player::UI
