#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "runtime/ContentListener.h"
#include "tests/support/ProbeModule.h"

namespace Quillane::Testing {

// An app shell for tests: every report goes into the journal as a line starting with
// "App." ("App.OnInput w2", "App.OnChoiceMade c1 -> B", "App.BuyPremiumChoice p ok"),
// except the price queries. Prices are set per purchase id (unlisted: 0); a purchase that
// succeeds makes the choice free and reports completion, one that fails reports nothing.
class RecordingListener : public Player::ContentListener {
public:
    explicit RecordingListener(Journal& journal) : journal_(journal) {}

    void OnInput(std::string_view nextCommandId) override;
    void OnChoiceMade(std::string_view commandId, std::string_view nextCommandId) override;
    void OnChapterEnd(std::string_view commandId) override;
    void OnPauseChanged(bool paused) override;
    int GetPremiumChoicePrice(std::string_view purchaseID) override;
    void BuyPremiumChoice(std::string_view purchaseID, std::function<void()> onBought) override;

    std::map<std::string, int, std::less<>> prices;
    bool purchasesSucceed = true;
    // Run after the line of OnChoiceMade is written (an app that holds playback there).
    std::function<void()> onChoiceMade;

private:
    void Write(std::string line);

    Journal& journal_;
};

}  // namespace Quillane::Testing
