/*
 * Turns requests from the story and the menu into windows on two stacks, and hands the reader's
 * answers back through callbacks. The status, the settings and the hooks are public members filled
 * from outside, so the code tests for a missing stack, hook or settings object before using it.
 * UpdateStatus stores the balances that CheckRequiredAssets later compares with a price. The
 * review prompt runs in two halves: ShowReview decides and opens the window, AnswerReview handles
 * the stars. Callbacks given to the windows capture this, so the controller has to outlive them.
 */
#include "app/UIController.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "app/analytics/Analytics.h"
#include "host/Log.h"
#include "ui/LocalizedString.h"
#include "ui/ModalPrize.h"
#include "ui/TextUtil.h"

namespace Quillane::Player::DramaApp {
namespace {

constexpr std::int64_t kReviewInterval = 604800;       // 7 days
constexpr std::int64_t kPerfectReviewLasts = 5443200;  // 63 days
constexpr int kNameCharacterLimit = 10;

std::string Text(const char* key) {
    return UI::LocalizedString::Translate(key);
}

}  // namespace

UIController::UIController() {
    // The shell hands in its own handlers when it sets the screen up (the chapter play flow
    // the name and the reset, the start-up the settings); a call that comes before reaches
    // no one, and the log says so in the words the system has for it.
    const auto noHandlerYet = [] { Host::Log::Error("Not implemented"); };
    // These three hooks get a default; openShop, shopGuard, openUrl and unixNow stay empty and are
    // tested where they are called.
    onNameChanged = [noHandlerYet](const std::optional<std::string>&) { noHandlerYet(); };
    onSettingsChanged = [noHandlerYet](LocalUserSettings&) { noHandlerYet(); };
    onRestart = noHandlerYet;
}

std::int64_t UIController::Now() const {
    // The hook wins over the system clock, so the review intervals can run on a time supplied from
    // outside.
    if (unixNow) return unixNow();
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

void UIController::UpdateStatus(const PlayerStatus* newStatus, Action then) {
    // Has to be worked out before status is overwritten below. Going from 120 to 150 points gives
    // 30 and a message; going from 150 to 120 gives -30 and no message. The first status has
    // nothing to compare with and counts as 0.
    const std::int64_t gain =
        status && newStatus ? static_cast<std::int64_t>(newStatus->points) - status->points : 0;
    // A null status clears the stored one, after which CheckRequiredAssets works with default
    // balances.
    status = newStatus ? std::optional(*newStatus) : std::nullopt;
    if (!_modal || !newStatus) return;
    if (!then) return;
    if (gain < 1) {
        then();
        return;
    }
    ShowMessage("", UI::TextUtil::Format(Text("POINT_GET_COMPLETE"), {std::to_string(gain)}),
                std::move(then));
}

bool UIController::CheckRequiredAssets(std::int32_t rubies, std::int32_t tickets, std::int32_t points,
                                       const std::optional<std::string>& messageKey) {
    std::optional<std::string> message;
    if (messageKey) message = UI::LocalizedString::Translate(UI::LocalizedString(messageKey));
    // Before the first status the reader has nothing.
    const PlayerStatus have = status.value_or(PlayerStatus{});
    // The first shortage decides: with rubies and tickets both short, only the ruby window opens.
    // The result is false even if the reader goes on to the shop, so the caller has to check again
    // after a purchase.
    if (have.rubies < rubies) {
        if (_modal)
            _modal->ShowNotEnoughRuby(message, [this](bool shop) {
                if (shop) ShowShop(ShopTab::Ruby);
            });
        return false;
    }
    if (have.tickets < tickets) {
        if (_modal)
            _modal->ShowNotEnoughTicket(message, [this](bool shop) {
                if (shop) ShowShop(ShopTab::Ticket);
            });
        return false;
    }
    if (have.points >= points) return true;
    ShowMessage("", Text("MS_NOT_ENOUGH_POINT"), {});
    return false;
}

void UIController::ShowShop(ShopTab tab) {
    if (!shopGuard) {
        OpenShop(tab);
        return;
    }
    // The guard works later and may fail, so the tab is captured by value and the shop opens from
    // the continuation.
    shopGuard([this, tab] {
        // A guard that succeeded has cleared itself by now; one that is still set means the
        // product list is still missing.
        if (!shopGuard)
            OpenShop(tab);
        else
            ShowMessage("", Text("NETWORK_DEFAULT_ERROR"), {});
    });
}

void UIController::OpenShop(ShopTab tab) {
    if (openShop)
        openShop(tab);
    else
        Host::Log::Warning("the shop cannot open: the app has no shop page");
}

void UIController::ShowLoginBonus(std::int32_t tickets, std::int32_t rubies, Action then) {
    ShowBonus("Login bonus", tickets, rubies, true, std::move(then));
}

void UIController::ShowEpisodeBonus(std::int32_t tickets, std::int32_t rubies, Action then) {
    ShowBonus("Episode bonus", tickets, rubies, false, std::move(then));
}

void UIController::ShowBonus(const char* what, std::int32_t tickets, std::int32_t rubies, bool login,
                             Action then) {
    // A ticket bonus has no window of its own: the tickets reach the balance with the status
    // the server sends, and the log names the missing window in the system's words.
    if (tickets > 0) Host::Log::Error(std::string(what) + ": tickets bonus not implemented");
    if (rubies > 0 && _modal) {
        // The continuation is copied into the window, not moved, because it is still needed below
        // when no window opens. Returning here keeps it from running twice.
        UI::ModalPrize* window =
            login ? _modal->ShowLoginBonus(rubies, then) : _modal->ShowChapterBonus(rubies, then);
        if (window) return;
    }
    if (then) then();
}

void UIController::ShowReview(std::function<void(int)> onReview) {
    // Wrapping the callback lets the code below and AnswerReview call it without testing for an
    // empty one.
    auto answer = [onReview](int stars) {
        if (onReview) onReview(stars);
    };
    if (!settings) {
        Host::Log::Warning("the review prompt has no settings to keep its state in");
        answer(0);
        return;
    }
    const std::int64_t now = Now();
    // Taken before the time stamp is replaced; the other way round it would be 0 and the prompt
    // would never open.
    const std::int64_t elapsed = now - settings->lastAskedForReviewTime;
    // The stored field has 32 bits, so the time is held between 0 and 2147483647 instead of
    // wrapping.
    settings->lastAskedForReviewTime =
        static_cast<std::int32_t>(std::clamp<std::int64_t>(now, 0, std::numeric_limits<std::int32_t>::max()));
    // The mark is cleared before the test below, so the same call can ask again. Exactly 63 days
    // still keeps it.
    if (elapsed > kPerfectReviewLasts) settings->userReviewedAsPerfect = false;
    // Saves the new time and the mark together, before any window opens, so they are kept even if
    // the prompt is never answered.
    if (onSettingsChanged) onSettingsChanged(*settings);
    // Exactly 604800 seconds is enough, 604799 is not. The window call comes last because it opens
    // the prompt, and a failure to open falls through to the answer 0.
    if (elapsed >= kReviewInterval && !settings->userReviewedAsPerfect && _modal &&
        _modal->ShowReview([this, answer](int stars) { AnswerReview(stars, answer); })) {
        return;
    }
    answer(0);
}

void UIController::AnswerReview(int stars, const std::function<void(int)>& onReview) {
    // Zero stars means declined and is not recorded.
    if (stars > 0 && _analytics) _analytics->AddReview(stars);
    if (stars >= 5) {
        if (settings) {
            // The mark is saved before the store page opens, since the reader may leave the app
            // there.
            settings->userReviewedAsPerfect = true;
            if (onSettingsChanged) onSettingsChanged(*settings);
        }
        OpenUrl(storeUrl);
        onReview(5);
        return;
    }
    if (stars > 0) {
        // One to four stars are answered only after the thank-you message. The callback is
        // captured by copy because the reference ends with this call.
        ShowMessage("", Text("REVIEW_THANK_YOU_MESSAGE"), [onReview, stars] { onReview(stars); });
        return;
    }
    onReview(0);
}

void UIController::ShowChapterEnd(bool freeRestart, Action onRestart, Action onContinue) {
    if (!_underModal) return;
    _underModal->ShowChapterEnd(freeRestart, std::move(onRestart), std::move(onContinue), [this] {
        // The click is counted even while appListUrl is empty and nothing opens. The value tells
        // this link from the one in the story-end window.
        ClickMetric("ch_end_url");
        OpenUrl(appListUrl);
    });
}

void UIController::ShowGameEnd(Action onRestartChapter, Action onRestartEpisode) {
    if (!_underModal) return;
    _underModal->ShowGameEnd(std::move(onRestartChapter), std::move(onRestartEpisode), [this] {
        ClickMetric("dr_end_url");
        OpenUrl(appListUrl);
    });
}

void UIController::ShowMessage(std::string_view caption, std::string_view message, Action then) {
    // Without a modal stack the message is dropped and its continuation is not run.
    if (_modal) _modal->ShowMessage(caption, message, std::move(then));
}

void UIController::ShowConfirm(std::string_view caption, std::string_view message,
                               std::function<void(bool)> onAnswer) {
    if (_modal) _modal->ShowConfirm(caption, message, std::move(onAnswer));
}

void UIController::ShowNameInput(bool closable) {
    if (!_modal) return;
    _modal->ShowInput(Text("SETTING_NAME"), nickname, kNameCharacterLimit, closable,
                      [this](std::optional<std::string> name) {
                          // The optional is passed on as it came, so the handler has to deal with
                          // one that holds no name.
                          if (onNameChanged) onNameChanged(name);
                      });
}

void UIController::CloseAll() {
    if (_underModal) _underModal->CloseAll();
    if (_modal) _modal->CloseAll();
}

void UIController::ClickMetric(const char* value) {
    if (_analytics) _analytics->AddMetric("click", {value});
}

void UIController::OpenUrl(const std::string& url) {
    // The addresses stay empty until they are filled in from outside; a link used before then does
    // nothing.
    if (url.empty()) return;
    if (openUrl)
        openUrl(url);
    else
        Host::Log::Warning("no way to open " + url);
}

}  // namespace Quillane::Player::DramaApp
