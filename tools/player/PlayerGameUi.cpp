/*
 * Turns the story's screen calls into state that the player can poll, and tells a view about new
 * texts, choices and windows as they arrive. Choices and windows hold the story's callbacks until
 * Choose, CloseMessage or Answer runs one. Typing progress is worked out from the clock whenever
 * it is asked for, so nothing here needs a tick per frame.
 */
#include "tools/player/PlayerGameUi.h"

#include <utility>

#include "runtime/PremiumSelection.h"

namespace Quillane::Tools {
namespace {

// Runs a copy: the action may clear the list or the window that holds it.
void Run(const Player::GameUiSink::Action& action) {
    const Player::GameUiSink::Action copy = action;
    if (copy) copy();
}

}  // namespace

void PlayerGameUi::ShowTextBox(bool visible) {
    // A box that closes shows its whole text when it opens again.
    if (!visible) typewriter_.Complete();
    textBoxVisible_ = visible;
}

// An empty text still replaces the speaker and restarts the typewriter, but the view is not told.
void PlayerGameUi::ShowText(std::string_view speaker, std::string_view text) {
    speaker_ = speaker;
    typewriter_.Start(std::string(text), clock_.PreciseTime());
    if (!text.empty()) view_.Text(speaker, text);
}

void PlayerGameUi::SetTextBackgroundAlpha(float /*alpha*/) {
    // A terminal has no backgrounds to fade.
}

void PlayerGameUi::CompleteText() {
    typewriter_.Complete();
}

bool PlayerGameUi::IsTextComplete() {
    return TextComplete();
}

void PlayerGameUi::ShowAutoMode(bool on) {
    if (autoMode_ == on) return;
    autoMode_ = on;
    view_.Notice(on ? "auto mode on" : "auto mode off");
}

void PlayerGameUi::ShowReadyIcon(bool visible) {
    readyIcon_ = visible;
}

void PlayerGameUi::ClearQuestions() {
    choices_.clear();
}

// A price below 1 means free, and the story's callback is kept as it is; any other price puts the
// purchase handler around it.
void PlayerGameUi::AddQuestion(std::string_view text, std::string_view purchaseID, Action onSelect) {
    const int price = Player::PremiumSelection::Price(purchaseID);
    Action click = price < 1
                       ? std::move(onSelect)
                       : Player::PremiumSelection::Handler(std::string(purchaseID), std::move(onSelect));
    choices_.push_back({std::string(text), price, std::move(click)});
    // The size is taken after the push, so the first choice is reported as 1, the number Choose
    // expects.
    view_.Choice(choices_.size(), text, price);
}

void PlayerGameUi::CloseModals() {
    windows_.clear();
}

void PlayerGameUi::ShowModal(std::string_view title, std::string_view text, Action onClose) {
    windows_.push_back({false, std::string(title), std::string(text), std::move(onClose), {}, {}});
    view_.Popup(title, text);
}

void PlayerGameUi::ShowYesNoModal(std::string_view title, std::string_view text, Action onYes, Action onNo) {
    windows_.push_back({true, std::string(title), std::string(text), {}, std::move(onYes), std::move(onNo)});
    view_.Question(title, text);
}

// Running a choice leaves the list as it is; only ClearQuestions empties it. Refusing 0 also keeps
// number - 1 from wrapping round.
bool PlayerGameUi::Choose(std::size_t number) {
    if (number < 1 || number > choices_.size()) return false;
    Run(choices_[number - 1].click);
    return true;
}

bool PlayerGameUi::CloseMessage() {
    if (windows_.empty() || windows_.back().yesNo) return false;
    // Taken out and popped before it runs: an action that opens another window would otherwise
    // have that one popped in place of its own.
    const Action onClose = std::move(windows_.back().onClose);
    windows_.pop_back();
    Run(onClose);
    return true;
}

bool PlayerGameUi::Answer(bool yes) {
    if (windows_.empty() || !windows_.back().yesNo) return false;
    const Action answer = std::move(yes ? windows_.back().onYes : windows_.back().onNo);
    windows_.pop_back();
    Run(answer);
    return true;
}

}  // namespace Quillane::Tools
