#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/ContentListener.h"
#include "ui/GameUIListener.h"

namespace Quillane::Player::DramaApp {

// The shell's one listener of a playing chapter, to the story runtime (ContentListener) and
// to the story screen (GameUIListener) at once: each call goes unchanged to one of ten
// handlers, set when it is made. A missing handler does nothing (a price of 0, no backlog).
class GameUIHandlers final : public ContentListener, public UI::GameUIListener {
public:
    struct Handlers {
        std::function<void(std::string_view nextId)> onInput;
        std::function<void(std::string_view commandId, std::string_view nextId)> onChoiceMade;
        std::function<void(std::string_view commandId)> onChapterEnd;
        std::function<void(bool paused)> onPauseChanged;
        std::function<int(std::string_view purchaseId)> getPremiumChoicePrice;
        std::function<void(std::string_view purchaseId, std::function<void()> onSuccess)> buyPremiumChoice;
        std::function<std::optional<std::string>()> getBacklogText;
        std::function<void(bool visible)> onTextBoxShown;
        std::function<void(bool visible)> onQuestionsShown;
        std::function<void(bool visible)> onBacklogShown;
    };

    explicit GameUIHandlers(Handlers handlers) : handlers_(std::move(handlers)) {}

    void OnInput(std::string_view nextCommandId) override;
    void OnChoiceMade(std::string_view commandId, std::string_view nextCommandId) override;
    void OnChapterEnd(std::string_view commandId) override;
    void OnPauseChanged(bool paused) override;
    // Both listeners ask prices and buy through the same two handlers.
    int GetPremiumChoicePrice(std::string_view purchaseID) override;
    void BuyPremiumChoice(std::string_view purchaseID, std::function<void()> onSuccess) override;
    std::optional<std::string> GetBacklogText() override;
    void OnTextBoxShown(bool visible) override;
    void OnQuestionsShown(bool visible) override;
    void OnBacklogShown(bool visible) override;

private:
    Handlers handlers_;
};

}  // namespace Quillane::Player::DramaApp
