/*
 * Drives the story screen without drawing: a recording listener stands in for the game around it,
 * supplying prices and backlog text and logging each show or hide event. Every test gets a new
 * GameUI from SetUp, while the listener takes part only after a test passes it to
 * GameUIListener::Set. Purchases don't finish by themselves; a test changes the price and then
 * runs the stored callback, and that order decides whether the choice is taken. Most checks read
 * widget fields directly, so few tests need to run a frame.
 */
#include "host/GameObject.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/UiInputRouter.h"
#include "host/ui/UiRect.h"
#include "runtime/Content.h"
#include "runtime/UiHitTest.h"
#include "tests/ui/UiFixture.h"
#include "ui/BacklogUI.h"
#include "ui/GameTextUI.h"
#include "ui/GameUI.h"
#include "ui/GameUIListener.h"
#include "ui/QuestionChoiceUI.h"
#include "ui/QuestionUI.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player::UI::Testing {
namespace {

// Prices by choice id; purchases are kept until the test completes them.
class RecordingListener final : public GameUIListener {
public:
    // An id without an entry costs 0, so choices added with an empty id count as free unless a
    // test prices that id.
    int GetPremiumChoicePrice(std::string_view id) override {
        const auto found = prices.find(std::string(id));
        return found == prices.end() ? 0 : found->second;
    }
    // The callback is only stored, which keeps the purchase open until the test runs it. That gap
    // is where the tests click again, clear the questions or change the price.
    void BuyPremiumChoice(std::string_view id, std::function<void()> onBought) override {
        bought.emplace_back(id);
        pending.push_back(std::move(onBought));
    }
    std::optional<std::string> GetBacklogText() override { return backlog; }
    void OnTextBoxShown(bool visible) override { events.push_back(visible ? "text+" : "text-"); }
    void OnQuestionsShown(bool visible) override { events.push_back(visible ? "questions+" : "questions-"); }
    void OnBacklogShown(bool visible) override { events.push_back(visible ? "backlog+" : "backlog-"); }

    std::map<std::string, int> prices;
    std::vector<std::string> bought;
    std::vector<std::function<void()>> pending;
    std::vector<std::string> events;
    // Empty means there is no backlog to show, and OnBacklog then opens nothing and reports no
    // event.
    std::optional<std::string> backlog;
};

class GameUITest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        ui = &GameUI::Create();
    }
    // Indexes the questions currently on screen, in the order they were added. The index is
    // checked by at(), but the handle is dereferenced without a check, so the choice must still
    // exist.
    QuestionChoiceUI& Choice(std::size_t i) { return *ui->_questions->choices.at(i).Get(); }

    GameUI* ui = nullptr;
    RecordingListener listener;
};

TEST_F(GameUITest, InstallsItselfAsTheStoryScreenAndLeavesWhenDestroyed) {
    EXPECT_EQ(Content::GameUi(), ui);
    EXPECT_FALSE(ui->_textBox->Object().ActiveSelf());
    ui->Object().Destroy();
    // The destruction is given one frame to take effect before both global slots are expected to
    // be empty.
    Frames(1);
    EXPECT_EQ(Content::GameUi(), nullptr);
    EXPECT_EQ(UiHitTest::Current(), nullptr);
}

// The price is asked for again when a purchase completes, and only a price of 0 takes the choice.
// In the last case the price stays 5: the click buys once, the completion finds 5 and buys a
// second time, so there are two purchases and nothing is chosen.
TEST_F(GameUITest, PremiumChoicesFollowThePrice) {
    struct Case {
        const char* name;
        bool listener;
        int price;
        int priceAfterBuying;
        bool premium;
        std::string priceLabel;
        int purchases;
        int chosen;
    };
    const std::vector<Case> cases = {
        {"no listener: premium look at 0, taken at once", false, 0, 0, true, "0", 0, 1},
        {"free: the normal template", true, 0, 0, false, "", 0, 1},
        {"priced: bought, then taken", true, 5, 0, true, "5", 1, 1},
        {"still priced after buying: bought again", true, 5, 5, true, "5", 2, 0},
    };
    for (const Case& c : cases) {
        GameUIListener::Set(c.listener ? &listener : nullptr);
        // Must be set before AddQuestion, because the premium look and its label are checked
        // before any click.
        listener.prices["p"] = c.price;
        listener.bought.clear();
        listener.pending.clear();
        int chosen = 0;
        // Removes the choice left by the previous case, so that Choice(0) is the one added below.
        ui->ClearQuestions();
        ui->AddQuestion("Take it", "p", [&] { ++chosen; });
        QuestionChoiceUI& choice = Choice(0);
        EXPECT_EQ(choice._priceText != nullptr, c.premium) << c.name;
        if (choice._priceText) {
            EXPECT_EQ(choice._priceText->GetText(), c.priceLabel) << c.name;
        }
        choice.OnClick();
        // Changed after the click and before the completion, so the click sees the old price and
        // the callback sees the new one.
        listener.prices["p"] = c.priceAfterBuying;
        if (!listener.pending.empty()) {
            // Copied out of the vector because running it may buy again, which appends to pending;
            // a reallocation would then destroy the function while it runs.
            auto done = listener.pending.front();
            done();
        }
        EXPECT_EQ(static_cast<int>(listener.bought.size()), c.purchases) << c.name;
        EXPECT_EQ(chosen, c.chosen) << c.name;
    }
}

TEST_F(GameUITest, ASecondClickWhilePayingBuysNothingMore) {
    GameUIListener::Set(&listener);
    listener.prices["p"] = 5;
    int chosen = 0;
    ui->AddQuestion("Take it", "p", [&] { ++chosen; });
    Choice(0).OnClick();
    Choice(0).OnClick();
    EXPECT_EQ(listener.bought.size(), 1u);
    listener.prices["p"] = 0;
    // Runs in place without a copy, since the price is now 0 and the completion adds no new
    // purchase to pending.
    listener.pending.front()();
    EXPECT_EQ(chosen, 1);
}

// The purchase outlives the question it was made for. Its completion has to notice that the choice
// is gone and must not call the choice's action, even though the price is 0 by then.
TEST_F(GameUITest, APurchaseThatEndsAfterAnotherChoiceTakesNothing) {
    GameUIListener::Set(&listener);
    listener.prices["p"] = 5;
    int premiumChosen = 0;
    ui->AddQuestion("Premium", "p", [&] { ++premiumChosen; });
    ui->AddQuestion("Free", "", [] {});
    Choice(0).OnClick();
    ui->ClearQuestions();  // the reader took the free one
    listener.prices["p"] = 0;
    listener.pending.front()();
    EXPECT_EQ(premiumChosen, 0);
}

TEST_F(GameUITest, TheListenerHearsOfEachChange) {
    GameUIListener::Set(&listener);
    ui->ShowTextBox(true);
    // Reports "questions-" even though no question was showing, so the listener hears of the call
    // and not just of a change in visibility.
    ui->ClearQuestions();
    ui->AddQuestion("a", "", nullptr);
    ui->OnBacklog();  // no backlog text: nothing
    listener.backlog = "<b>read</b> so far";
    ui->OnBacklog();
    ui->_backlog->OnClose();
    EXPECT_EQ(listener.events,
              (std::vector<std::string>{"text+", "questions-", "questions+", "backlog+", "backlog-"}));
}

TEST_F(GameUITest, TheTypewriterCompletesInTheFrameItReachesTheEnd) {
    GameTextUI& box = *ui->_textBox;
    box.charsPerSecond = 100;
    ui->ShowTextBox(true);
    ui->ShowText("", std::string(250, 'a'));
    // At 100 characters a second, each step of 0.25 s adds 25 characters. Nine steps reach 225 of
    // 250, and the tenth lands exactly on the end, where the text must already count as complete.
    for (int frame = 0; frame < 9; ++frame) box.Type(0.25f);
    EXPECT_FALSE(ui->IsTextComplete());
    box.Type(0.25f);
    EXPECT_TRUE(ui->IsTextComplete());
    EXPECT_EQ(box._text->GetText(), std::string(250, 'a'));
    // Hiding while typing leaves the whole text.
    ui->ShowText("", "<b>Hello</b> world");
    // 0.03 s shows three characters. The rest stays in the string under a fully transparent
    // colour, and the bold span is closed at the cut.
    box.Type(0.03f);
    EXPECT_EQ(box._text->GetText(), "<b>Hel</b><color=#00000000>lo world</color>");
    ui->ShowTextBox(false);
    EXPECT_EQ(box._text->GetText(), "<b>Hello</b> world");
    EXPECT_TRUE(ui->IsTextComplete());
}

TEST_F(GameUITest, BackgroundAlphaIsClampedAndTheSpeakerPlateGrowsOnly) {
    GameTextUI& box = *ui->_textBox;
    struct Case {
        float alpha, applied;
    };
    for (const Case c : {Case{1.7f, 1}, Case{-0.2f, 0}, Case{0.6f, 0.6f}}) {
        ui->SetTextBackgroundAlpha(c.alpha);
        EXPECT_FLOAT_EQ(box._textBg->color.a, c.applied);
        EXPECT_FLOAT_EQ(box._speakerBg->color.a, c.applied);
    }
    // Read before any speaker is set, as the baseline: "Al" fits and keeps this width, the long
    // name widens the plate, and an empty name hides it.
    const float templateWidth = box._speakerBox->SizeDelta().x;
    ui->ShowText("Al", "hi");
    EXPECT_FLOAT_EQ(box._speakerBox->SizeDelta().x, templateWidth);
    ui->ShowText("A very long speaker name indeed", "hi");
    EXPECT_GT(box._speakerBox->SizeDelta().x, templateWidth);
    ui->ShowText("", "hi");
    EXPECT_FALSE(box._speakerBox->Object().ActiveSelf());
}

TEST_F(GameUITest, OnlyControlsKeepATapFromTheStory) {
    ui->ShowTextBox(true);
    ui->AddQuestion("a choice", "", nullptr);
    // No frame runs in this test, so the canvas is laid out by hand before positions are tested
    // against it.
    ui->_canvas->Rebuild(Width, Height);
    Host::UiInputRouter& router = Host::UiInputRouter::Current();
    // Canvas units are two screen pixels here; the text box spans the bottom.
    EXPECT_FALSE(router.IsPointerOverUi({180, 60})) << "the text box background";
    EXPECT_TRUE(router.IsPointerOverUi({330, 620})) << "the backlog button";
    EXPECT_TRUE(router.IsPointerOverUi({180, 382})) << "the choice";
}

}  // namespace
}  // namespace Quillane::Player::UI::Testing
