/*
 * Keeps the state a story screen would show, next to a journal line for nearly every call, so a
 * test can check both the calls and their result. Typing is measured in frames of the host clock
 * rather than in real time. Actions handed in with choices and windows are stored until the test
 * triggers them through Select, Close or Answer, which may lead back into this object while they
 * run.
 */
#include "tests/support/RecordingGameUi.h"

#include <sstream>
#include <utility>

#include "runtime/PremiumSelection.h"

namespace Quillane::Testing {
namespace {

const char* Flag(bool value) {
    return value ? "true" : "false";
}

// Runs a copy: the action may clear the list or window that holds it.
bool Run(const Player::GameUiSink::Action& action) {
    const Player::GameUiSink::Action copy = action;
    // An empty action is skipped but still gives true, since the result tells that the choice or
    // window existed, not that something ran.
    if (copy) copy();
    return true;
}

}  // namespace

void RecordingGameUi::Write(std::string line) {
    journal_.lines.push_back("UI." + std::move(line));
}

void RecordingGameUi::ShowTextBox(bool visible) {
    Write(std::string("ShowTextBox ") + Flag(visible));
    // A hidden box shows its whole text.
    if (!visible) typing_ = false;
    textBoxVisible_ = visible;
}

void RecordingGameUi::ShowText(std::string_view speaker, std::string_view text) {
    Write("ShowText " + std::string(speaker) + " | " + std::string(text));
    speaker_ = speaker;
    text_ = text;
    // With typingFrames 3 and a text shown at frame 10, the text counts as complete from frame 13
    // on. An empty text is complete at once.
    typing_ = !text.empty() && typingFrames > 0;
    typedAtFrame_ = clock_.FrameCount() + typingFrames;
}

void RecordingGameUi::SetTextBackgroundAlpha(float alpha) {
    std::ostringstream line;
    // The stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
    line << "SetTextBackgroundAlpha " << alpha;
    Write(line.str());
}

void RecordingGameUi::CompleteText() {
    Write("CompleteText");
    typing_ = false;
}

bool RecordingGameUi::IsTextComplete() {
    // Typing ends when this is asked, not by a timer. Once cleared the flag stays off until the
    // next ShowText, whatever the clock says.
    if (typing_ && clock_.FrameCount() >= typedAtFrame_) typing_ = false;
    return !typing_;
}

void RecordingGameUi::ShowAutoMode(bool on) {
    Write(std::string("ShowAutoMode ") + Flag(on));
}

void RecordingGameUi::ShowReadyIcon(bool visible) {
    Write(std::string("ShowReadyIcon ") + Flag(visible));
    readyIcon_ = visible;
}

void RecordingGameUi::ClearQuestions() {
    Write("ClearQuestions");
    questions_.clear();
}

void RecordingGameUi::AddQuestion(std::string_view text, std::string_view purchaseID, Action onSelect) {
    // The price is asked once, when the choice is offered, and decides here which action the
    // button gets. A later price change does not alter a question already listed.
    const int price = Player::PremiumSelection::Price(purchaseID);
    Write("AddQuestion " + std::string(text) + " | " + std::string(purchaseID) + " | " +
          std::to_string(price));
    Action click = price < 1
                       ? std::move(onSelect)
                       : Player::PremiumSelection::Handler(std::string(purchaseID), std::move(onSelect));
    questions_.push_back({std::string(text), std::string(purchaseID), price, std::move(click)});
}

void RecordingGameUi::CloseModals() {
    Write("CloseModals");
    // Closes without running any of the stored actions.
    for (Window& window : windows_) window.open = false;
}

void RecordingGameUi::ShowModal(std::string_view title, std::string_view text, Action onClose) {
    Write("ShowModal " + std::string(title) + " | " + std::string(text));
    windows_.push_back({false, std::string(title), std::string(text), std::move(onClose), {}, {}, true});
}

void RecordingGameUi::ShowYesNoModal(std::string_view title, std::string_view text, Action onYes,
                                     Action onNo) {
    Write("ShowYesNoModal " + std::string(title) + " | " + std::string(text));
    windows_.push_back(
        {true, std::string(title), std::string(text), {}, std::move(onYes), std::move(onNo), true});
}

bool RecordingGameUi::Select(std::size_t index) {
    // A click leaves the question in the list, so the same choice can be selected again until
    // ClearQuestions is called.
    if (index >= questions_.size()) return false;
    return Run(questions_[index].click);
}

bool RecordingGameUi::Close(std::size_t index) {
    if (index >= windows_.size() || windows_[index].yesNo) return false;
    // Marked closed before the action runs, so the action already sees it closed. Whether it was
    // still open is not checked, which is what makes a late close possible.
    windows_[index].open = false;
    return Run(windows_[index].onClose);
}

bool RecordingGameUi::Answer(std::size_t index, bool yes) {
    if (index >= windows_.size() || !windows_[index].yesNo) return false;
    windows_[index].open = false;
    // The chosen action may show another window and so make windows_ reallocate; Run's copy keeps
    // the running action valid.
    return Run(yes ? windows_[index].onYes : windows_[index].onNo);
}

}  // namespace Quillane::Testing
