#pragma once

#include "ui/ModalUI.h"

namespace Quillane::Player::UI {

class ModalChapterEnd;
class ModalGameEnd;

// The stack under the menu: the end-of-chapter and end-of-story windows.
class MenuUnderModalUI : public ModalUI {
public:
    std::shared_ptr<const Host::UiTemplate> _chapterEnd, _gameEnd;

    // The message's and both end windows' templates of ui/templates.
    void UseStockTemplates();

    ModalChapterEnd* ShowChapterEnd(bool freeRestart, std::function<void()> onRestart,
                                    std::function<void()> onContinue, std::function<void()> onDramaList);
    ModalGameEnd* ShowGameEnd(std::function<void()> onRestartChapter, std::function<void()> onRestartEpisode,
                              std::function<void()> onDramaList);
};

}  // namespace Quillane::Player::UI
