#pragma once

#include <functional>
#include <string_view>

namespace Quillane::Player {

// The app's view of the story: where the reader went on (the save point), what was chosen,
// the end of a chapter and pauses; and, for the story screen's premium choices, their
// prices and purchases. The app shell implements it and installs it with
// Content::SetListener.
class ContentListener {
public:
    virtual ~ContentListener() = default;

    // The reader went on past a wait; just before the jump to nextCommandId.
    virtual void OnInput(std::string_view nextCommandId) = 0;
    // The reader picked a choice; before the jump.
    virtual void OnChoiceMade(std::string_view commandId, std::string_view nextCommandId) = 0;
    virtual void OnChapterEnd(std::string_view commandId) = 0;
    virtual void OnPauseChanged(bool paused) = 0;

    // The price of a choice; below 1 means free or already bought.
    virtual int GetPremiumChoicePrice(std::string_view purchaseID) = 0;
    // Starts the purchase of a choice; onBought runs once it is done (a purchase that
    // fails or is cancelled need not call it).
    virtual void BuyPremiumChoice(std::string_view purchaseID, std::function<void()> onBought) = 0;

protected:
    ContentListener() = default;
    ContentListener(const ContentListener&) = default;
    ContentListener& operator=(const ContentListener&) = default;
};

}  // namespace Quillane::Player
