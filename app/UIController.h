#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/LocalUserSettings.h"
#include "app/PlayerStatus.h"
#include "host/Component.h"
#include "host/Handle.h"
#include "ui/MenuModalUI.h"
#include "ui/MenuUnderModalUI.h"

namespace Quillane::Player::DramaApp {

class Analytics;

// The shop's tabs, as the not-enough windows open them.
enum class ShopTab { Ruby, Ticket };

// How the shell drives the menu's windows: the reader's counters, whether a step is
// affordable (else the window of the missing currency), the bonus, review, chapter-end
// and story-end windows, messages, questions and the name input. The window stacks are set
// on it before use; a stack that is gone opens nothing. Every answer comes later, through
// the window's result.
class UIController final : public Host::Component {
public:
    using Action = std::function<void()>;

    // The menu's modal stack and the stack under the menu (chapter and story end).
    Host::Handle<UI::MenuModalUI> _modal;
    Host::Handle<UI::MenuUnderModalUI> _underModal;
    // Counts menu clicks; may be absent.
    Host::Handle<Analytics> _analytics;

    // The nickname entered in the name window.
    std::function<void(const std::optional<std::string>&)> onNameChanged;
    // After every change of a setting (the shell writes "cfg.dat").
    std::function<void(LocalUserSettings&)> onSettingsChanged;
    // The menu's reset-progress action, after its confirmation.
    Action onRestart;
    // Opens the shop at a tab; none while the app has no shop page.
    std::function<void(ShopTab)> openShop;
    // Run before the shop opens while its product list failed to load: it retries the load
    // and clears itself when that succeeds, then calls its continuation.
    std::function<void(Action)> shopGuard;
    // Opens an address with the system.
    std::function<void(const std::string&)> openUrl;
    // Whole Unix seconds of the UTC clock.
    std::function<std::int64_t()> unixNow;

    std::string nickname;
    // The device settings the review prompt keeps its state in; the shell's own object.
    LocalUserSettings* settings = nullptr;
    std::optional<PlayerStatus> status;
    // The other stories and the store page, once the server named them.
    std::string appListUrl;
    std::string storeUrl;

    UIController();

    // Takes the status (the point gain is counted against the last one). With a completion,
    // a gain of 1 or more is announced first and OK runs it; otherwise it runs at once.
    void UpdateStatus(const PlayerStatus* newStatus, Action then);
    // True when the reader has the rubies, tickets and points. Otherwise opens the window
    // of the first currency missing (rubies, then tickets, then points) and answers false;
    // messageKey is the rubies' and tickets' window text.
    bool CheckRequiredAssets(std::int32_t rubies, std::int32_t tickets, std::int32_t points,
                             const std::optional<std::string>& messageKey);
    void ShowShop(ShopTab tab);

    // Rubies won at login or at a chapter's end get their window; then runs. Tickets have no
    // window (the counters show them).
    void ShowLoginBonus(std::int32_t tickets, std::int32_t rubies, Action then);
    void ShowEpisodeBonus(std::int32_t tickets, std::int32_t rubies, Action then);
    // The star rating, at most once a week and never again after five stars (for 63 days);
    // onReview gets the stars, 0 when no prompt was shown or it was declined.
    void ShowReview(std::function<void(int)> onReview);
    void ShowChapterEnd(bool freeRestart, Action onRestart, Action onContinue);
    void ShowGameEnd(Action onRestartChapter, Action onRestartEpisode);
    void ShowMessage(std::string_view caption, std::string_view message, Action then);
    void ShowConfirm(std::string_view caption, std::string_view message, std::function<void(bool)> onAnswer);
    // The name window over nickname, at most 10 characters; the answer goes to onNameChanged.
    void ShowNameInput(bool closable);
    // Closes every window of both stacks, without answers.
    void CloseAll();

    // Whether the menu keeps the ruby or ticket balance on screen (a price or a bonus is
    // being shown); a house banner never covers them.
    void ShowRubyBalance(bool shown) { rubyBalanceShown_ = shown; }
    void ShowTicketBalance(bool shown) { ticketBalanceShown_ = shown; }
    bool RubyBalanceShown() const { return rubyBalanceShown_; }
    bool TicketBalanceShown() const { return ticketBalanceShown_; }
    // The menu's button group (shown while the story shows text, choices or its end) and
    // the menu layer itself (hidden while the story pauses for its own windows).
    void ShowMenuButtons(bool shown) { menuButtonsShown_ = shown; }
    void SetMenuVisible(bool visible) { menuVisible_ = visible; }
    bool MenuButtonsShown() const { return menuButtonsShown_; }
    bool MenuVisible() const { return menuVisible_; }

    void OpenUrl(const std::string& url);

private:
    void OpenShop(ShopTab tab);
    void ShowBonus(const char* what, std::int32_t tickets, std::int32_t rubies, bool login, Action then);
    void AnswerReview(int stars, const std::function<void(int)>& onReview);
    void ClickMetric(const char* value);
    std::int64_t Now() const;

    bool rubyBalanceShown_ = false;
    bool ticketBalanceShown_ = false;
    bool menuButtonsShown_ = false;
    bool menuVisible_ = true;
};

}  // namespace Quillane::Player::DramaApp
