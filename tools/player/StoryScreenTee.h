#pragma once

#include "runtime/GameUiSink.h"
#include "runtime/RenderTargetModule.h"
#include "tools/player/PlayerGameUi.h"

namespace Quillane::Player::UI {
class GameUI;
}

namespace Quillane::Tools {

// In runs that draw, the story is told to two screens: the player's own, which reports
// each call to the view (the transcript stays what it was) and takes the reader's keys
// and script, and the drawn story screen. Every call goes to both. A window answered on
// either side is closed on the other first, so exactly one answer runs.
class StoryScreenTee final : public Player::GameUiSink, public Player::RenderTargetModule {
public:
    StoryScreenTee(PlayerGameUi& player, Player::UI::GameUI& screen) : player_(player), screen_(screen) {}

    void ShowTextBox(bool visible) override;
    void ShowText(std::string_view speaker, std::string_view text) override;
    void SetTextBackgroundAlpha(float alpha) override;
    void CompleteText() override;
    // The player's answer, which the transcript was made with; the drawn box finishes
    // typing when the player's is done.
    bool IsTextComplete() override;
    void ShowAutoMode(bool on) override;
    void ShowReadyIcon(bool visible) override;
    void ClearQuestions() override;
    void AddQuestion(std::string_view text, std::string_view purchaseID, Action onSelect) override;
    void CloseModals() override;
    void ShowModal(std::string_view title, std::string_view text, Action onClose) override;
    void ShowYesNoModal(std::string_view title, std::string_view text, Action onYes, Action onNo) override;

    int RenderOrder() override;
    void SetRenderTexture(Host::RenderTexture* texture) override;
    void SetRenderVisible(bool visible) override;

private:
    PlayerGameUi& player_;
    Player::UI::GameUI& screen_;
};

}  // namespace Quillane::Tools
