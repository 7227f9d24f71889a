/*
 * Works out what a choice costs and takes the rubies for it. Price looks at bought ids first, then
 * the given list, then the chapter defaults, and Buy relies on that order to avoid charging twice.
 */
#include "app/RubyWallet.h"

#include <algorithm>
#include <utility>

#include "runtime/CommandTable.h"
#include "runtime/commands/UiCommands.h"

namespace Quillane::Player::DramaApp {

RubyWallet::RubyWallet(std::int32_t rubies) : rubies_(std::max<std::int32_t>(rubies, 0)) {}

void RubyWallet::PriceChoicesOf(const Chapter& chapter) {
    // Only the defaults belong to one chapter; given prices and bought ids stay when the next
    // chapter is priced.
    defaults_.clear();
    for (const auto& state : chapter.states) {
        if (!state) continue;
        for (const auto& command : state->commands) {
            if (!command) continue;
            const auto* choice = CommandAs<Commands::UI::Choice>(*command, CommandMatch::Derived);
            if (!choice || choice->purchaseID().empty()) continue;
            const bool premium =
                CommandAs<Commands::UI::PremiumChoice>(*choice, CommandMatch::Derived) != nullptr;
            defaults_[choice->purchaseID()] = premium ? 1 : 0;
        }
    }
}

void RubyWallet::SetPrices(std::map<std::string, std::int32_t, std::less<>> prices) {
    prices_ = std::move(prices);
}

std::int32_t RubyWallet::Price(std::string_view purchaseID) const {
    if (bought_.contains(purchaseID)) return 0;
    if (const auto found = prices_.find(purchaseID); found != prices_.end()) return found->second;
    if (const auto found = defaults_.find(purchaseID); found != defaults_.end()) return found->second;
    return 0;
}

RubyWallet::Purchase RubyWallet::Buy(std::string_view purchaseID) {
    const std::int32_t price = Price(purchaseID);
    // Bought ids price at 0 and end here. A price of -2 does too, where the subtraction below
    // would otherwise add 2 rubies.
    if (price < 1) return Purchase::Free;
    if (price > rubies_) return Purchase::TooFewRubies;
    rubies_ -= price;
    bought_.emplace(purchaseID);
    return Purchase::Bought;
}

}  // namespace Quillane::Player::DramaApp
