#pragma once

#include "runtime/ContentListener.h"

#include <functional>

namespace Quillane::Tools {

// Stands between the story and the app's listener: everything goes on to the listener, and
// a chapter's end is reported first (the transcript's END).
class ChapterEndTap final : public Player::ContentListener {
public:
    ChapterEndTap(Player::ContentListener& next, std::function<void()> onChapterEnd)
        : next_(next), onChapterEnd_(std::move(onChapterEnd)) {}

    Player::ContentListener& Next() const { return next_; }

    void OnInput(std::string_view nextCommandId) override { next_.OnInput(nextCommandId); }
    void OnChoiceMade(std::string_view commandId, std::string_view nextCommandId) override {
        next_.OnChoiceMade(commandId, nextCommandId);
    }
    void OnChapterEnd(std::string_view commandId) override {
        onChapterEnd_();
        next_.OnChapterEnd(commandId);
    }
    void OnPauseChanged(bool paused) override { next_.OnPauseChanged(paused); }
    int GetPremiumChoicePrice(std::string_view purchaseID) override {
        return next_.GetPremiumChoicePrice(purchaseID);
    }
    void BuyPremiumChoice(std::string_view purchaseID, std::function<void()> onBought) override {
        next_.BuyPremiumChoice(purchaseID, std::move(onBought));
    }

private:
    Player::ContentListener& next_;
    std::function<void()> onChapterEnd_;
};

}  // namespace Quillane::Tools
