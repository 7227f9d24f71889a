/*
 * Passes the story's calls to the player's interface and then to the drawn screen, while the
 * render calls at the end go to the drawn screen alone. Windows take more than passing on: each
 * side gets its own callback, and the callbacks of one window share a flag. The first answer sets
 * the flag, closes the other side's window and runs the story's action; an answer arriving after
 * that does nothing.
 */
#include "tools/player/StoryScreenTee.h"

#include <memory>

#include "ui/GameModalUI.h"
#include "ui/GameUI.h"

namespace Quillane::Tools {
namespace {

// One window's answer, run once whichever screen gives it.
struct Answered {
    // Held through a shared_ptr by the callbacks on both sides, so it lives as long as any of
    // them. Each window gets a new one, so an answered window does not block the next.
    bool done = false;
};

}  // namespace

void StoryScreenTee::ShowTextBox(bool visible) {
    player_.ShowTextBox(visible);
    screen_.ShowTextBox(visible);
}

void StoryScreenTee::ShowText(std::string_view speaker, std::string_view text) {
    player_.ShowText(speaker, text);
    screen_.ShowText(speaker, text);
}

void StoryScreenTee::SetTextBackgroundAlpha(float alpha) {
    player_.SetTextBackgroundAlpha(alpha);
    screen_.SetTextBackgroundAlpha(alpha);
}

void StoryScreenTee::CompleteText() {
    player_.CompleteText();
    screen_.CompleteText();
}

bool StoryScreenTee::IsTextComplete() {
    const bool complete = player_.IsTextComplete();
    // Sent on every call that finds the player's text done, not just on the first. The drawn box's
    // own progress is never asked for.
    if (complete) screen_.CompleteText();
    return complete;
}

void StoryScreenTee::ShowAutoMode(bool on) {
    player_.ShowAutoMode(on);
    screen_.ShowAutoMode(on);
}

void StoryScreenTee::ShowReadyIcon(bool visible) {
    player_.ShowReadyIcon(visible);
    screen_.ShowReadyIcon(visible);
}

void StoryScreenTee::ClearQuestions() {
    player_.ClearQuestions();
    screen_.ClearQuestions();
}

void StoryScreenTee::AddQuestion(std::string_view text, std::string_view purchaseID, Action onSelect) {
    // Taking a choice clears both lists, so the two buttons need no tie of their own.
    player_.AddQuestion(text, purchaseID, onSelect);
    // The player got a copy above; moving the action has to come last, or the first call would
    // receive a moved-from one.
    screen_.AddQuestion(text, purchaseID, std::move(onSelect));
}

void StoryScreenTee::CloseModals() {
    player_.CloseModals();
    screen_.CloseModals();
}

void StoryScreenTee::ShowModal(std::string_view title, std::string_view text, Action onClose) {
    auto answered = std::make_shared<Answered>();
    Player::UI::GameUI* screen = &screen_;
    PlayerGameUi* player = &player_;
    player_.ShowModal(title, text, [answered, screen, onClose] {
        if (answered->done) return;
        // Set before the other window is closed, because closing may run that window's callback at
        // once. It then returns at its first line, where otherwise the action could run twice.
        answered->done = true;
        // The modal part may be null, hence the test. CloseTopmost names no window, so this counts
        // on both sides having their windows stacked in the same order.
        if (screen->_modal) screen->_modal->CloseTopmost();
        if (onClose) onClose();
    });
    screen_.ShowModal(title, text, [answered, player, onClose] {
        if (answered->done) return;
        answered->done = true;
        player->CloseMessage();
        // Runs last: an action that opens a new window does so after the old one is closed, so the
        // new one is not closed in its place.
        if (onClose) onClose();
    });
}

void StoryScreenTee::ShowYesNoModal(std::string_view title, std::string_view text, Action onYes,
                                    Action onNo) {
    auto answered = std::make_shared<Answered>();
    Player::UI::GameUI* screen = &screen_;
    PlayerGameUi* player = &player_;
    // Builds the callback for one answer. The inner lambda copies what it needs, since this
    // builder is gone by the time the reader answers.
    auto fromPlayer = [answered, screen](Action answer) {
        return [answered, screen, answer] {
            if (answered->done) return;
            answered->done = true;
            if (screen->_modal) screen->_modal->CloseTopmost();
            if (answer) answer();
        };
    };
    auto fromScreen = [answered, player](bool yes, Action answer) {
        return [answered, player, yes, answer] {
            if (answered->done) return;
            answered->done = true;
            // The player's side has to be given the same answer, while the drawn side is merely
            // closed; that is why this builder takes yes and the other does not.
            player->Answer(yes);
            if (answer) answer();
        };
    };
    // All four callbacks share the one flag, so a yes on one side also shuts out a no on the
    // other.
    player_.ShowYesNoModal(title, text, fromPlayer(onYes), fromPlayer(onNo));
    screen_.ShowYesNoModal(title, text, fromScreen(true, onYes), fromScreen(false, onNo));
}

int StoryScreenTee::RenderOrder() {
    return screen_.RenderOrder();
}

void StoryScreenTee::SetRenderTexture(Host::RenderTexture* texture) {
    screen_.SetRenderTexture(texture);
}

void StoryScreenTee::SetRenderVisible(bool visible) {
    screen_.SetRenderVisible(visible);
}

}  // namespace Quillane::Tools
