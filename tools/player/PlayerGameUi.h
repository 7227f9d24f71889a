#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/Clock.h"
#include "runtime/GameUiSink.h"
#include "tools/player/PlayerView.h"
#include "tools/player/Typewriter.h"

namespace Quillane::Tools {

// The player's story screen: a text box with a typewriter, the ready and auto marks, a
// numbered list of choices (priced ones are bought first) and a stack of windows. It
// reports what it shows to a view and takes the reader's answers from the player.
class PlayerGameUi final : public Player::GameUiSink {
public:
    struct Choice {
        std::string text;
        int price = 0;
        Action click;
    };
    struct Window {
        bool yesNo = false;
        std::string title;
        std::string text;
        Action onClose;
        Action onYes;
        Action onNo;
    };

    PlayerGameUi(const Host::Clock& clock, PlayerView& view) : clock_(clock), view_(view) {}

    void ShowTextBox(bool visible) override;
    void ShowText(std::string_view speaker, std::string_view text) override;
    void SetTextBackgroundAlpha(float alpha) override;
    void CompleteText() override;
    bool IsTextComplete() override;
    void ShowAutoMode(bool on) override;
    void ShowReadyIcon(bool visible) override;
    void ClearQuestions() override;
    void AddQuestion(std::string_view text, std::string_view purchaseID, Action onSelect) override;
    void CloseModals() override;
    void ShowModal(std::string_view title, std::string_view text, Action onClose) override;
    void ShowYesNoModal(std::string_view title, std::string_view text, Action onYes, Action onNo) override;

    // The reader's answers; false when there is nothing of that kind to answer.
    // number counts from 1.
    bool Choose(std::size_t number);
    bool CloseMessage();
    bool Answer(bool yes);

    const std::vector<Choice>& Choices() const { return choices_; }
    // The window on top, or nullptr.
    const Window* TopWindow() const { return windows_.empty() ? nullptr : &windows_.back(); }
    bool TextBoxVisible() const { return textBoxVisible_; }
    const std::string& Speaker() const { return speaker_; }
    const Typewriter& Typing() const { return typewriter_; }
    bool TextComplete() const { return typewriter_.IsComplete(clock_.PreciseTime()); }
    std::string_view VisibleText() const { return typewriter_.Visible(clock_.PreciseTime()); }
    bool ReadyIconVisible() const { return readyIcon_; }
    bool AutoModeShown() const { return autoMode_; }

private:
    const Host::Clock& clock_;
    PlayerView& view_;
    std::vector<Choice> choices_;
    std::vector<Window> windows_;
    std::string speaker_;
    Typewriter typewriter_;
    bool textBoxVisible_ = false;
    bool readyIcon_ = false;
    bool autoMode_ = false;
};

}  // namespace Quillane::Tools
