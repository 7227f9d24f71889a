/*
 * Answers the story's price and purchase calls from a table the test fills, and journals the
 * reports. A successful purchase changes that table, so later price queries see its effect.
 */
#include "tests/support/RecordingListener.h"

#include <utility>

namespace Quillane::Testing {

void RecordingListener::Write(std::string line) {
    journal_.lines.push_back("App." + std::move(line));
}

void RecordingListener::OnInput(std::string_view nextCommandId) {
    Write("OnInput " + std::string(nextCommandId));
}

void RecordingListener::OnChoiceMade(std::string_view commandId, std::string_view nextCommandId) {
    Write("OnChoiceMade " + std::string(commandId) + " -> " + std::string(nextCommandId));
    if (onChoiceMade) onChoiceMade();
}

void RecordingListener::OnChapterEnd(std::string_view commandId) {
    Write("OnChapterEnd " + std::string(commandId));
}

void RecordingListener::OnPauseChanged(bool paused) {
    Write(std::string("OnPauseChanged ") + (paused ? "true" : "false"));
}

int RecordingListener::GetPremiumChoicePrice(std::string_view purchaseID) {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto found = prices.find(purchaseID);
    return found == prices.end() ? 0 : found->second;
}

void RecordingListener::BuyPremiumChoice(std::string_view purchaseID, std::function<void()> onBought) {
    Write("BuyPremiumChoice " + std::string(purchaseID) + (purchasesSucceed ? " ok" : " failed"));
    if (!purchasesSucceed) return;
    // The price drops to 0 before onBought runs, so code started by the callback already finds the
    // choice free. A failed purchase leaves the price as it was.
    prices[std::string(purchaseID)] = 0;
    if (onBought) onBought();
}

}  // namespace Quillane::Testing
