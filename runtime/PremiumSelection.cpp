/*
 * Turns a choice button's click into either the selection or a purchase that leads back to the
 * same check. Run asks for the listener and the price afresh on each pass, so a completed purchase
 * selects the choice once its price has dropped below 1.
 */
#include "runtime/PremiumSelection.h"

#include <memory>
#include <utility>

#include "host/Log.h"
#include "runtime/Content.h"

namespace Quillane::Player {
namespace {

// One choice button's click; alive while its button or a purchase in progress holds it.
class PendingChoice final : public std::enable_shared_from_this<PendingChoice> {
public:
    PendingChoice(std::string purchaseID, GameUiSink::Action onSelect)
        : purchaseID_(std::move(purchaseID)), onSelect_(std::move(onSelect)) {}

    void Run() {
        // Held here: selecting may clear the button that holds this choice.
        const std::shared_ptr<PendingChoice> self = shared_from_this();
        ContentListener* listener = Content::Listener();
        if (!listener || listener->GetPremiumChoicePrice(purchaseID_) < 1) {
            // Copied so that the action being called does not depend on the member.
            const GameUiSink::Action select = onSelect_;
            if (select) select();
            return;
        }
        if (buying_) {
            Host::Log::Warning("the purchase of choice '" + purchaseID_ + "' did not go through");
            return;
        }
        // True only during the call below. A completion from inside it that still finds a price of
        // 1 or more stops at the warning; one that comes later finds the flag cleared and may buy
        // again.
        buying_ = true;
        listener->BuyPremiumChoice(purchaseID_, [self] { self->Run(); });
        buying_ = false;
    }

private:
    std::string purchaseID_;
    GameUiSink::Action onSelect_;
    bool buying_ = false;
};

}  // namespace

int PremiumSelection::Price(std::string_view purchaseID) {
    ContentListener* listener = Content::Listener();
    return listener ? listener->GetPremiumChoicePrice(purchaseID) : 0;
}

GameUiSink::Action PremiumSelection::Handler(std::string purchaseID, GameUiSink::Action onSelect) {
    auto pending = std::make_shared<PendingChoice>(std::move(purchaseID), std::move(onSelect));
    return [pending] { pending->Run(); };
}

}  // namespace Quillane::Player
