#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "app/RubyWallet.h"
#include "app/SaveKeeper.h"
#include "runtime/BacklogRecorder.h"
#include "runtime/ContentListener.h"

namespace Quillane::Player::DramaApp {

// The app's side of a playing story: every point where the reader went on becomes the
// save point (saved at once, then the backlog), premium choices are priced and paid from
// the wallet, and the end of the chapter and pauses go to the app's own handlers.
class PlayerStoryHandlers final : public ContentListener {
public:
    PlayerStoryHandlers(SaveKeeper& saves, RubyWallet& wallet) : saves_(saves), wallet_(wallet) {}

    // The backlog saved after each save point; none saves no backlog.
    void SetBacklog(BacklogRecorder* backlog) { backlog_ = backlog; }
    BacklogRecorder* Backlog() const { return backlog_; }
    RubyWallet& Wallet() const { return wallet_; }

    void OnInput(std::string_view nextCommandId) override;
    void OnChoiceMade(std::string_view commandId, std::string_view nextCommandId) override;
    void OnChapterEnd(std::string_view commandId) override;
    void OnPauseChanged(bool paused) override;
    int GetPremiumChoicePrice(std::string_view purchaseID) override;
    // Pays and reports the choice bought; with too few rubies the choice is refused
    // (onPurchaseRefused) and onBought does not run.
    void BuyPremiumChoice(std::string_view purchaseID, std::function<void()> onBought) override;

    // The save and the backlog written as they stand (the reader leaves); false when either
    // could not be.
    bool SaveNow();

    // The app's end-of-chapter handling, after the save point was saved.
    std::function<void(std::string_view commandId)> onChapterEnd;
    std::function<void(bool paused)> onPause;
    std::function<void(std::string_view message)> onPurchaseRefused;

private:
    void SavePoint(std::string_view commandId);

    SaveKeeper& saves_;
    RubyWallet& wallet_;
    BacklogRecorder* backlog_ = nullptr;
};

}  // namespace Quillane::Player::DramaApp
