/*
 * Drives the controller that opens the app's windows and checks which window is on top, when the
 * caller's completion runs and what is recorded. Time, links, the shop and settings changes go
 * through callbacks that the fixture replaces with a settable clock, lists and a counter. A test
 * calls the controller, presses a button on the window it gets from the modal stack, then looks at
 * those records. Prompts and messages appear on one stack, the chapter and story end windows on
 * the one under it.
 */
#include "app/UIController.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/analytics/Analytics.h"
#include "app/analytics/AnalyticsData.h"
#include "tests/app/MenuWindowsFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"
#include "ui/ModalChapterEnd.h"
#include "ui/ModalGameEnd.h"
#include "ui/ModalInput.h"
#include "ui/ModalMessage.h"
#include "ui/ModalNotEnoughRuby.h"
#include "ui/ModalPrize.h"
#include "ui/ModalReview.h"

namespace Quillane::Player::DramaApp {
namespace {

constexpr std::int64_t kDay = 86400;

class UIControllerTest : public Testing::MenuWindowsFixture {
protected:
    UIControllerTest() {
        ui._modal = modal;
        ui._underModal = underModal;
        ui._analytics = &analytics;
        ui.settings = &settings;
        // Reads the member at each call, so a test moves time forward just by adding to now.
        ui.unixNow = [this] { return now; };
        ui.openUrl = [this](const std::string& url) { opened.push_back(url); };
        ui.openShop = [this](ShopTab tab) { shops.push_back(tab == ShopTab::Ruby ? "ruby" : "ticket"); };
        ui.onSettingsChanged = [this](LocalUserSettings&) { ++settingsChanges; };
    }
    static PlayerStatus Balance(std::int32_t rubies, std::int32_t tickets, std::int32_t points) {
        PlayerStatus status;
        status.rubies = rubies;
        status.tickets = tickets;
        status.points = points;
        return status;
    }
    // Gives the newest record as key:value, "other" when it is not a metric, and an empty string
    // when nothing was recorded, so a comparison fails readably instead of crashing.
    std::string LastMetric() {
        if (analytics.records.empty()) return "";
        const auto* metric = dynamic_cast<const MetricsAnalyticsData*>(analytics.records.back().get());
        return metric ? metric->key + ":" + metric->value : "other";
    }

    Quillane::Testing::TempDir dir;
    // The store takes the folder's path and the analytics component takes the store, so these
    // three members must stay in this order.
    UserDataStore store{dir.Path()};
    Analytics& analytics = host.CreateObject("Analytics").AddComponent<Analytics>(store);
    UIController& ui = host.CreateObject("UI").AddComponent<UIController>();
    LocalUserSettings settings;
    std::int64_t now = 1'700'000'000;
    std::vector<std::string> opened;
    std::vector<std::string> shops;
    int settingsChanges = 0;
};

TEST_F(UIControllerTest, CheckRequiredAssetsOpensTheWindowOfTheFirstMissingCurrency) {
    // Balances equal to the need are enough, as 5 rubies for 5. Rubies are checked before tickets,
    // and one window at most opens. A missing status counts as a shortage only when something is
    // needed. Missing points bring a plain message, as there is no shop tab for them here.
    const struct {
        const char* name;
        std::optional<PlayerStatus> status;
        std::int32_t rubies, tickets, points;
        bool affordable;
        const char* window;
    } rows[] = {
        {"enough of all", Balance(5, 2, 10), 5, 2, 10, true, ""},
        {"nothing needed and no status yet", std::nullopt, 0, 0, 0, true, ""},
        {"a ticket needed before the first status", std::nullopt, 0, 1, 0, false, "not-enough-ticket"},
        {"too few rubies", Balance(4, 2, 10), 5, 0, 0, false, "not-enough-ruby"},
        {"too few rubies and tickets: only the rubies' window", Balance(0, 0, 0), 1, 1, 0, false,
         "not-enough-ruby"},
        {"too few tickets", Balance(5, 0, 10), 5, 1, 0, false, "not-enough-ticket"},
        {"too few points", Balance(5, 2, 9), 0, 0, 10, false, "message"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ui.status = row.status;
        EXPECT_EQ(ui.CheckRequiredAssets(row.rubies, row.tickets, row.points,
                                         std::string("NOT_ENOUGH_RUBY_TO_CHOICE")),
                  row.affordable);
        EXPECT_EQ(TopKind(), row.window);
        // Clears the stack, so that the next row's top window can only come from its own call.
        ui.CloseAll();
    }
}

TEST_F(UIControllerTest, TheNotEnoughWindowsOpenTheShopAtTheirTabOnlyWhenTheReaderAgrees) {
    ui.status = Balance(0, 0, 0);
    ui.CheckRequiredAssets(1, 0, 0, std::nullopt);
    TopAs<UI::ModalNotEnoughRuby>(*modal)->OnOK();
    ui.CheckRequiredAssets(0, 1, 0, std::nullopt);
    // Going back must leave the shop closed. That is why three windows give only two entries in
    // the list, and the one ticket entry comes from the third.
    TopAs<UI::ModalNotEnoughRuby>(*modal)->Back();
    ui.CheckRequiredAssets(0, 1, 0, std::nullopt);
    TopAs<UI::ModalNotEnoughRuby>(*modal)->OnOK();
    EXPECT_EQ(shops, (std::vector<std::string>{"ruby", "ticket"}));
}

TEST_F(UIControllerTest, TheEpisodeBonusShowsRubiesInAPrizeWindowAndRunsOnAfterIt) {
    // Tickets in the bonus are reported as an error and never shown, but they do not hold back the
    // rubies: one of each logs one error and still opens the prize window.
    const struct {
        std::int32_t tickets, rubies;
        bool window;
        std::size_t errors;
    } rows[] = {{0, 0, false, 0}, {0, 3, true, 0}, {2, 0, false, 1}, {1, 1, true, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.tickets) + " tickets, " + std::to_string(row.rubies) + " rubies");
        Quillane::Testing::LogCapture log;
        int done = 0;
        ui.ShowEpisodeBonus(row.tickets, row.rubies, [&done] { ++done; });
        EXPECT_EQ(log.Texts(Host::LogLevel::Error).size(), row.errors);
        EXPECT_EQ(TopKind(), row.window ? "prize" : "");
        // Without a window the completion has to run within the call, or the story would stay
        // stuck. With one it waits for the button.
        EXPECT_EQ(done, row.window ? 0 : 1);
        if (row.window) {
            TopAs<UI::ModalPrize>(*modal)->OnOK();
            EXPECT_EQ(done, 1);
        }
    }
}

TEST_F(UIControllerTest, TheReviewPromptOpensAtMostOnceAWeekAndItsStoredTimeMovesOnEveryCall) {
    std::vector<int> answers;
    auto review = [&] { ui.ShowReview([&answers](int stars) { answers.push_back(stars); }); };
    // The last asked time in the settings is what spaces the prompts. Calls come at day 0, day 3
    // and day 10: the second is 3 days after the first and stays silent, the third is exactly 7
    // days after the second and opens, so the limit itself counts as a week.
    review();  // never asked: open
    EXPECT_EQ(TopKind(), "review");
    TopAs<UI::ModalReview>(*modal)->Back();
    now += 3 * kDay;
    review();  // within the week: no prompt, 0 at once
    EXPECT_EQ(TopKind(), "");
    now += 7 * kDay;
    review();  // a week after the last call
    EXPECT_EQ(TopKind(), "review");
    // Both zeros are answers without a rating: one from leaving the window, one from the call that
    // opened none. The third prompt is still open and has not answered.
    EXPECT_EQ(answers, (std::vector<int>{0, 0}));
    EXPECT_EQ(settings.lastAskedForReviewTime, now);
    // The silent call also counts as a change, since it stores its time too.
    EXPECT_EQ(settingsChanges, 3);

    // Four stars: queued, thanked, then answered.
    UI::ModalReview* window = TopAs<UI::ModalReview>(*modal);
    Frame();
    // Stars are numbered from 0, so index 3 is the fourth star and the answer is 4.
    window->OnStar(3);
    window->OnOK();
    EXPECT_EQ(TopKind(), "message");
    // The caller gets its answer only once the thanks are closed.
    TopAs<UI::ModalMessage>(*modal)->OnOK();
    EXPECT_EQ(answers.back(), 4);
    const auto* record = dynamic_cast<const ReviewAnalyticsData*>(analytics.records.back().get());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->star, 4);
}

TEST_F(UIControllerTest, FiveStarsOpenTheStoreAndSilenceThePromptForSixtyThreeDays) {
    ui.storeUrl = "https://store.example/app";
    std::vector<int> answers;
    auto review = [&] { ui.ShowReview([&answers](int stars) { answers.push_back(stars); }); };
    review();
    UI::ModalReview* window = TopAs<UI::ModalReview>(*modal);
    Frame();
    window->OnStar(4);
    window->OnOK();
    // Five stars answer at once, with no message to close first, unlike four.
    EXPECT_EQ(answers, std::vector<int>{5});
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/app"});
    EXPECT_TRUE(settings.userReviewedAsPerfect);

    // Thirty days is well past the weekly limit, so only the longer silence after five stars can
    // keep the prompt away.
    now += 30 * kDay;
    review();
    EXPECT_EQ(TopKind(), "");
    // This is 64 days after the last call and 94 after the rating, past sixty-three by either
    // count. The flag is cleared as the prompt returns, so the weekly limit can apply again.
    now += 64 * kDay;
    review();
    EXPECT_EQ(TopKind(), "review");
    EXPECT_FALSE(settings.userReviewedAsPerfect);
}

TEST_F(UIControllerTest, TheChapterAndStoryEndWindowsRunTheirActionsAndCountTheAppListLink) {
    ui.appListUrl = "https://example.org/stories";
    std::vector<std::string> ran;
    ui.ShowChapterEnd(
        true, [&] { ran.push_back("restart"); }, [&] { ran.push_back("continue"); });
    // The end windows open on the lower stack, which leaves the upper one free for prompts over
    // them.
    auto* chapterEnd = TopAs<UI::ModalChapterEnd>(*underModal);
    ASSERT_TRUE(chapterEnd);
    chapterEnd->OnRestart();
    chapterEnd->OnContinue();
    chapterEnd->OnDramaList();
    EXPECT_EQ(LastMetric(), "click:ch_end_url");
    ui.CloseAll();

    ui.ShowGameEnd([&] { ran.push_back("restart-chapter"); }, [&] { ran.push_back("restart-episode"); });
    auto* gameEnd = TopAs<UI::ModalGameEnd>(*underModal);
    ASSERT_TRUE(gameEnd);
    gameEnd->OnRestartChapter();
    gameEnd->OnRestartEpisode();
    gameEnd->OnDramaList();
    EXPECT_EQ(LastMetric(), "click:dr_end_url");
    EXPECT_EQ(ran, (std::vector<std::string>{"restart", "continue", "restart-chapter", "restart-episode"}));
    // Both windows open the same address, so only the metric value tells which one the reader came
    // from.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"https://example.org/stories", "https://example.org/stories"}));
}

TEST_F(UIControllerTest, APointGainIsAnnouncedBeforeTheCompletionRuns) {
    // A gain needs an earlier status to compare with: 50 points in the first one are not news,
    // while going from 10 to 15 is. Equal or falling points pass silently.
    const struct {
        const char* name;
        std::optional<PlayerStatus> before;
        std::int32_t points;
        bool announced;
    } rows[] = {
        {"first status", std::nullopt, 50, false},
        {"five more", Balance(0, 0, 10), 15, true},
        {"fewer", Balance(0, 0, 10), 5, false},
        {"the same", Balance(0, 0, 10), 10, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        ui.status = row.before;
        int done = 0;
        const PlayerStatus next = Balance(0, 0, row.points);
        ui.UpdateStatus(&next, [&done] { ++done; });
        // The new status is in place even while the message is still open. Only the completion
        // waits for the button.
        EXPECT_EQ(ui.status->points, row.points);
        EXPECT_EQ(TopKind(), row.announced ? "message" : "");
        EXPECT_EQ(done, row.announced ? 0 : 1);
        if (row.announced) {
            TopAs<UI::ModalMessage>(*modal)->OnOK();
            EXPECT_EQ(done, 1);
        }
    }
}

TEST_F(UIControllerTest, TheNameWindowStartsWithTheNicknameAndAnswersToOnNameChanged) {
    std::vector<std::optional<std::string>> names;
    ui.onNameChanged = [&names](const std::optional<std::string>& name) { names.push_back(name); };
    ui.nickname = "Ann";
    ui.ShowNameInput(false);
    auto* window = TopAs<UI::ModalInput>(*modal);
    ASSERT_TRUE(window);
    Frame();
    // The argument false makes the window one that must be answered, so closing it does nothing.
    EXPECT_FALSE(window->closable);
    window->OnClose();  // not closable: stays
    EXPECT_EQ(TopKind(), "input");
    // Nothing was typed, so the name that comes back is the nickname the window was filled with.
    window->OnOK();
    EXPECT_EQ(names, (std::vector<std::optional<std::string>>{std::string("Ann")}));
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
