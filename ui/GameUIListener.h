#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Player::UI {

// The shell's side of the story screen: premium prices and purchases, the backlog text,
// and what the screen shows. One per context, installed with Set; a listener that goes
// away takes itself out of the slot.
class GameUIListener {
public:
    virtual ~GameUIListener();

    // Below 1: free or already bought.
    virtual int GetPremiumChoicePrice(std::string_view choiceId) = 0;
    // Buys the choice and calls onBought when done.
    virtual void BuyPremiumChoice(std::string_view choiceId, std::function<void()> onBought) = 0;
    // None: there is no backlog to show.
    virtual std::optional<std::string> GetBacklogText() = 0;
    virtual void OnTextBoxShown(bool visible) = 0;
    virtual void OnQuestionsShown(bool visible) = 0;
    virtual void OnBacklogShown(bool visible) = 0;

    static GameUIListener* Listener();
    static void Set(GameUIListener* listener);

protected:
    GameUIListener() = default;
    GameUIListener(const GameUIListener&) = default;
    GameUIListener& operator=(const GameUIListener&) = default;
};

}  // namespace Quillane::Player::UI
