/*
 * Turns the story's callbacks into saves, payments and calls to the app. Inputs, choices and
 * chapter ends all go through SavePoint, which hands the keeper the engine's variables as they are
 * at that moment. Purchases go through the wallet, and onBought runs only when it reports the
 * choice bought or free.
 */
#include "app/PlayerStoryHandlers.h"

#include <utility>

#include "runtime/Engine.h"

namespace Quillane::Player::DramaApp {

void PlayerStoryHandlers::SavePoint(std::string_view commandId) {
    // The backlog only once the save point is written, so it never runs ahead of it.
    if (saves_.RecordSavePoint(commandId, Engine::GetVariables()) && backlog_) backlog_->SaveBacklog();
}

void PlayerStoryHandlers::OnInput(std::string_view nextCommandId) {
    SavePoint(nextCommandId);
}

void PlayerStoryHandlers::OnChoiceMade(std::string_view /*commandId*/, std::string_view nextCommandId) {
    SavePoint(nextCommandId);
}

void PlayerStoryHandlers::OnChapterEnd(std::string_view commandId) {
    SavePoint(commandId);
    if (onChapterEnd) onChapterEnd(commandId);
}

void PlayerStoryHandlers::OnPauseChanged(bool paused) {
    if (onPause) onPause(paused);
}

int PlayerStoryHandlers::GetPremiumChoicePrice(std::string_view purchaseID) {
    return wallet_.Price(purchaseID);
}

void PlayerStoryHandlers::BuyPremiumChoice(std::string_view purchaseID, std::function<void()> onBought) {
    // Needed only for the refusal message; Buy changes nothing when it refuses, so this price and
    // Rubies() still match the attempt.
    const std::int32_t price = wallet_.Price(purchaseID);
    switch (wallet_.Buy(purchaseID)) {
        case RubyWallet::Purchase::Bought:
        case RubyWallet::Purchase::Free:
            if (onBought) onBought();
            return;
        case RubyWallet::Purchase::TooFewRubies:
            if (onPurchaseRefused) {
                onPurchaseRefused("not enough rubies: this choice costs " + std::to_string(price) +
                                  ", you have " + std::to_string(wallet_.Rubies()));
            }
            return;
    }
}

bool PlayerStoryHandlers::SaveNow() {
    if (!saves_.Write()) return false;
    // Without a backlog, the written save alone counts as success.
    return !backlog_ || backlog_->SaveBacklog();
}

}  // namespace Quillane::Player::DramaApp
