#pragma once

#include <string>
#include <string_view>

#include "runtime/GameUiSink.h"

namespace Quillane::Player {

// What a story screen's choice button does, shared by every screen: a choice whose
// purchaseID has a price is bought through the installed ContentListener first, and taken
// once it is free. Without a listener every choice is free.
class PremiumSelection {
public:
    // The price to show on the button; 0 without a listener.
    static int Price(std::string_view purchaseID);
    // The button's click: onSelect at once while the choice costs nothing, else the
    // listener's purchase, whose completion asks again (and, still not free, buys again).
    // A purchase that reports completion from inside BuyPremiumChoice while the choice
    // still has a price has failed: it is not restarted, so a listener that answers at once
    // cannot loop.
    static GameUiSink::Action Handler(std::string purchaseID, GameUiSink::Action onSelect);
};

}  // namespace Quillane::Player
