#pragma once

#include <functional>
#include <optional>
#include <string>

#include "runtime/ContentListener.h"
#include "ui/GameUIListener.h"

namespace Quillane::Tools {

// The drawn story screen's listener in the player: prices and purchases go to the app's
// story listener (the wallet), the backlog comes from the session.
class PlayerUiListener final : public Player::UI::GameUIListener {
public:
    PlayerUiListener(Player::ContentListener& app, std::function<std::string()> backlog)
        : app_(app), backlog_(std::move(backlog)) {}

    int GetPremiumChoicePrice(std::string_view choiceId) override {
        return app_.GetPremiumChoicePrice(choiceId);
    }
    void BuyPremiumChoice(std::string_view choiceId, std::function<void()> onBought) override {
        app_.BuyPremiumChoice(choiceId, std::move(onBought));
    }
    std::optional<std::string> GetBacklogText() override { return backlog_(); }
    void OnTextBoxShown(bool) override {}
    void OnQuestionsShown(bool) override {}
    void OnBacklogShown(bool) override {}

private:
    Player::ContentListener& app_;
    std::function<std::string()> backlog_;
};

}  // namespace Quillane::Tools
