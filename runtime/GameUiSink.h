#pragma once

#include <functional>
#include <string_view>

namespace Quillane::Player {

// The story screen as the Content module drives it: the text box with its typewriter, the
// auto and ready marks, the choice list and the message windows. The screen implements it
// and installs itself with Content::SetGameUi; every call comes from the main loop.
//
// The actions handed over (onSelect, onClose, onYes, onNo) may be called at any later time
// between frames, also after the story moved on; each checks the story's state itself.
class GameUiSink {
public:
    using Action = std::function<void()>;

    virtual ~GameUiSink() = default;

    virtual void ShowTextBox(bool visible) = 0;
    // Puts the speaker plate and the text in the box; a non-empty text starts typing.
    virtual void ShowText(std::string_view speaker, std::string_view text) = 0;
    // Opacity of the text and speaker backgrounds, 0 to 1.
    virtual void SetTextBackgroundAlpha(float alpha) = 0;
    // Ends the typewriter at once, the whole text shown.
    virtual void CompleteText() = 0;
    // True while no typewriter runs.
    virtual bool IsTextComplete() = 0;
    virtual void ShowAutoMode(bool on) = 0;
    // The mark that a tap goes on.
    virtual void ShowReadyIcon(bool visible) = 0;
    // Removes every offered choice.
    virtual void ClearQuestions() = 0;
    // Offers one choice. A choice whose purchaseID has a price is the screen's business:
    // it calls onSelect only once the choice is bought (PremiumSelection does that part).
    virtual void AddQuestion(std::string_view text, std::string_view purchaseID, Action onSelect) = 0;
    // Closes every open window.
    virtual void CloseModals() = 0;
    // A message window; onClose when the reader closes it.
    virtual void ShowModal(std::string_view title, std::string_view text, Action onClose) = 0;
    // A question window; onYes or onNo with the reader's answer.
    virtual void ShowYesNoModal(std::string_view title, std::string_view text, Action onYes, Action onNo) = 0;

protected:
    GameUiSink() = default;
    GameUiSink(const GameUiSink&) = default;
    GameUiSink& operator=(const GameUiSink&) = default;
};

}  // namespace Quillane::Player
