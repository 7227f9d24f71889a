/*
 * Passes the events of the story runtime and the story screen to the matching function in
 * handlers_, directly within the caller's call. The test before each call is needed because
 * calling an empty std::function throws std::bad_function_call. Ids arrive as string views, so a
 * handler that needs one later has to copy it.
 */
#include "app/GameUIHandlers.h"

#include <utility>

namespace Quillane::Player::DramaApp {

void GameUIHandlers::OnInput(std::string_view nextCommandId) {
    if (handlers_.onInput) handlers_.onInput(nextCommandId);
}

void GameUIHandlers::OnChoiceMade(std::string_view commandId, std::string_view nextCommandId) {
    if (handlers_.onChoiceMade) handlers_.onChoiceMade(commandId, nextCommandId);
}

void GameUIHandlers::OnChapterEnd(std::string_view commandId) {
    if (handlers_.onChapterEnd) handlers_.onChapterEnd(commandId);
}

void GameUIHandlers::OnPauseChanged(bool paused) {
    if (handlers_.onPauseChanged) handlers_.onPauseChanged(paused);
}

int GameUIHandlers::GetPremiumChoicePrice(std::string_view purchaseID) {
    return handlers_.getPremiumChoicePrice ? handlers_.getPremiumChoicePrice(purchaseID) : 0;
}

// Without a handler onSuccess is dropped without being run, so a purchase that nobody handles does
// not count as made.
void GameUIHandlers::BuyPremiumChoice(std::string_view purchaseID, std::function<void()> onSuccess) {
    if (handlers_.buyPremiumChoice) handlers_.buyPremiumChoice(purchaseID, std::move(onSuccess));
}

std::optional<std::string> GameUIHandlers::GetBacklogText() {
    return handlers_.getBacklogText ? handlers_.getBacklogText() : std::nullopt;
}

void GameUIHandlers::OnTextBoxShown(bool visible) {
    if (handlers_.onTextBoxShown) handlers_.onTextBoxShown(visible);
}

void GameUIHandlers::OnQuestionsShown(bool visible) {
    if (handlers_.onQuestionsShown) handlers_.onQuestionsShown(visible);
}

void GameUIHandlers::OnBacklogShown(bool visible) {
    if (handlers_.onBacklogShown) handlers_.onBacklogShown(visible);
}

}  // namespace Quillane::Player::DramaApp
