/*
 * Plays states that offer choices and checks which ones reach the screen, how they hold taps, and
 * what happens between a button press and the jump. ui.Select presses an offered button; a choice
 * with a price is bought first, then the listener is told, the list is cleared and the story
 * jumps, and the journal shows that order. Indexes count the offered choices, so a refused one
 * moves the later ones up. The last test leaves the story out and calls PremiumSelection::Handler
 * directly, with a shop whose answers it controls.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/PremiumSelection.h"
#include "tests/runtime/ContentFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using namespace Testing;

// S asks where to go; "Right" is offered only while x == 1. Each target state says where
// the reader went.
std::shared_ptr<Chapter> Crossroads() {
    // S has no Wait, so within the chapter a choice is its one way out. The other states wait for
    // a tap that leads back to S, which lets a test show that taps work again.
    return ChapterBuilder()
        .State("S", {Say("q", 0, "", "Where?"), Choose("c1", 0, "Left", "L"),
                     Choose("c2", 0, "Right to <variable town/>", "R", "x == 1"), Choose("c3", 0, "Up", "U")})
        .State("L", {Say("l", 0, "", "Went left"), Wait("lw", 0, "S")})
        .State("R", {Say("r", 0, "", "Went right"), Wait("rw", 0, "S")})
        .State("U", {Say("u", 0, "", "Went up"), Wait("uw", 0, "S")})
        .Build();
}

class ContentChoiceTest : public ContentFixture {
protected:
    // The variables are set in the callback given to SetChapter, so they are in place when S
    // weighs its conditions; a null x leaves the variable unset. The lambda keeps the pointer and
    // not the text, so callers pass literals, which outlive it.
    void PlayWith(std::shared_ptr<Chapter> chapter, const char* x) {
        Engine::SetChapter(std::move(chapter), [x] {
            Engine::GetVariables()["town"] = "Ys";
            if (x) Engine::GetVariables()["x"] = x;
        });
        Engine::Jump("S", true, {});
        Frame();
    }
    // Reads the buttons now on the screen, in their order, and leaves the journal untouched.
    Strings Offered() const {
        Strings texts;
        for (const auto& question : ui.Questions()) texts.push_back(question.text);
        return texts;
    }
};

TEST_F(ContentChoiceTest, AChoiceIsOfferedOnlyWhileItsConditionHolds) {
    struct Case {
        const char* name;
        const char* x;
        Strings offered;
    };
    const std::vector<Case> cases = {
        {"x unset", nullptr, {"Left", "Up"}},
        {"x == 1", "1", {"Left", "Right to Ys", "Up"}},
        {"x == 2", "2", {"Left", "Up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayWith(Crossroads(), c.x);
        EXPECT_EQ(Offered(), c.offered);
        EXPECT_TRUE(content.ChoicesShown());
    }
}

TEST_F(ContentChoiceTest, TapsWaitForAChoiceWhichTellsTheAppBeforeItJumps) {
    PlayWith(Crossroads(), nullptr);
    Lines();
    Tap();
    Tap();
    EXPECT_EQ(Lines(), Strings{}) << "taps are held while choices are offered";

    // x is unset, so "Right" is not offered and index 1 is "Up", the chapter's third choice. The
    // lines below come without a frame in between: the jump happens inside the press.
    ui.Select(1);
    EXPECT_EQ(Lines(), (Strings{"App.OnChoiceMade c3 -> U", "UI.ClearQuestions", "UI.ShowText  | Went up",
                                "UI.ShowTextBox true"}));
    // Shows that the hold on taps went away with the list.
    Tap();
    EXPECT_EQ(Lines("App."), Strings{"App.OnInput S"});
}

TEST_F(ContentChoiceTest, AChoiceIsIgnoredWhileTheStoryIsPausedOrAfterItsListWasCleared) {
    PlayWith(Crossroads(), nullptr);
    content.Pause();
    Lines();
    // The press is dropped, not kept: after the story resumes, nothing happens until the next
    // Select.
    ui.Select(0);
    Frame();
    EXPECT_EQ(Lines("App."), Strings{});
    Tap();
    EXPECT_TRUE(content.Paused()) << "the tap is held by the choices too";

    content.SetPaused(false);
    // A copy, because taking the choice clears the list while the old button is still needed for
    // the late click below.
    const RecordingGameUi::Question left = ui.Questions()[0];
    ui.Select(0);
    EXPECT_EQ(Lines("App."), (Strings{"App.OnPauseChanged false", "App.OnChoiceMade c1 -> L"}));
    left.click();
    EXPECT_EQ(Lines(), Strings{}) << "a button of a list taken off the screen does nothing";
}

// An app that holds playback when told of the choice: the jump waits until it plays again,
// and taps stay held meanwhile.
TEST_F(ContentChoiceTest, AChoiceMadeWhileTheAppHoldsPlaybackJumpsOnceItPlays) {
    PlayWith(Crossroads(), nullptr);
    // Pauses the engine from inside the notification, after the choice was accepted and before its
    // jump.
    listener.onChoiceMade = [] { Engine::SetPaused(true); };
    Lines();
    ui.Select(0);
    Frame(5);
    Tap();
    // No UI.ClearQuestions yet: the list stays on the screen until the jump, and the choice is
    // reported once although frames and a tap go by.
    EXPECT_EQ(Lines(), Strings{"App.OnChoiceMade c1 -> L"});
    EXPECT_TRUE(content.IsBlockingInput());

    Engine::SetPaused(false);
    Frame();
    EXPECT_EQ(Lines(), (Strings{"UI.ClearQuestions", "UI.ShowText  | Went left", "UI.ShowTextBox true"}));
    EXPECT_FALSE(content.IsBlockingInput());
}

// A choice that goes to a label of its own state starts no new state, so the choice list is
// taken off there and then; otherwise it would hold every later tap.
TEST_F(ContentChoiceTest, AChoiceToALabelOfItsOwnStateClearsTheChoices) {
    // "again" is the id of a Say command in S and not a state, so the jump stays inside S and
    // skips the wait before it.
    PlayWith(ChapterBuilder()
                 .State("S", {Say("q", 0, "", "Again?"), Choose("c1", 0, "Once more", "again"),
                              Choose("c2", 0, "Leave", "T"), Wait("w", 0, "T"),
                              Say("again", 0, "", "Here we are"), Wait("w2", 0, "T")})
                 .State("T", {Say("t", 0, "", "Left"), Wait("tw", 0, "S")})
                 .Build(),
             nullptr);
    Lines();
    ui.Select(0);
    Frame(3);
    EXPECT_EQ(Lines(), (Strings{"App.OnChoiceMade c1 -> again", "UI.ClearQuestions",
                                "UI.ShowText  | Here we are", "UI.ShowTextBox true"}));
    EXPECT_FALSE(content.ChoicesShown());
    Tap();
    EXPECT_EQ(Lines("App."), Strings{"App.OnInput T"});
}

TEST_F(ContentChoiceTest, AChoiceWithoutANextIdIsIgnored) {
    PlayWith(
        ChapterBuilder().State("S", {Choose("c1", 0, "Nowhere", ""), Choose("c2", 0, "Out", "T")}).Build(),
        nullptr);
    Lines();
    ui.Select(0);
    // The press is dropped before the app hears of it, and the list stays up so that another
    // choice can be made.
    EXPECT_EQ(Lines(), Strings{});
    EXPECT_TRUE(content.ChoicesShown());
}

TEST_F(ContentChoiceTest, AStateWithNoChoiceToOfferIsReportedAndHoldsNoTap) {
    LogCapture log;
    PlayWith(ChapterBuilder()
                 .State("S", {Say("q", 0, "", "Hmm"), Choose("c1", 0, "A", "T", "x == 1"),
                              Choose("c2", 0, "B", "T", "x == 2")})
                 .State("T", {Say("t", 0, "", "T")})
                 .Build(),
             nullptr);
    Frame(3);
    EXPECT_EQ(Offered(), Strings{});
    EXPECT_FALSE(content.IsBlockingInput());
    // One warning for the state, although several frames have passed since it was prepared.
    EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u);

    // With x unset Crossroads refuses "Right" but still offers two choices, so the count stays at
    // 1.
    PlayWith(Crossroads(), nullptr);
    EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u)
        << "a refused choice among offered ones is no fault";
}

// A choice with a price goes through the app's purchase first; only a bought choice is taken.
TEST_F(ContentChoiceTest, APremiumChoiceIsBoughtBeforeItIsTaken) {
    struct Case {
        const char* name;
        int price;
        bool succeeds;
        Strings lines;
    };
    const std::vector<Case> cases = {
        {"free", 0, true, {"App.OnChoiceMade c1 -> G", "UI.ClearQuestions"}},
        {"bought",
         5,
         true,
         {"App.BuyPremiumChoice gold ok", "App.OnChoiceMade c1 -> G", "UI.ClearQuestions"}},
        {"purchase failed", 5, false, {"App.BuyPremiumChoice gold failed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the chapter plays, because the price is already asked for when the button is
        // added, as the UI.AddQuestion lines show.
        listener.prices["gold"] = c.price;
        listener.purchasesSucceed = c.succeeds;
        PlayWith(ChapterBuilder()
                     .State("S", {Choose("c1", 0, "Gold", "G", "", "gold"), Choose("c2", 0, "Free", "G")})
                     .State("G", {Say("g", 0, "", "Gold!"), Wait("gw", 0, "S")})
                     .Build(),
                 nullptr);
        EXPECT_EQ(Lines("UI.AddQuestion"), (Strings{"UI.AddQuestion Gold | gold | " + std::to_string(c.price),
                                                    "UI.AddQuestion Free | choice_ch_0_0 | 0"}));
        ui.Select(0);
        Strings lines = Lines();
        // Cuts off what follows the expected lines, such as the text of G. The min keeps a journal
        // that is too short from being padded with empty strings.
        lines.resize(std::min(lines.size(), c.lines.size()));
        EXPECT_EQ(lines, c.lines);
        // After a failed purchase the list stays, so the reader can try again or take the free
        // choice.
        EXPECT_EQ(content.ChoicesShown(), !c.succeeds);
    }
}

// A listener whose purchases end later, or at once without the choice becoming free.
class SlowShop final : public ContentListener {
public:
    void OnInput(std::string_view) override {}
    void OnChoiceMade(std::string_view, std::string_view) override {}
    void OnChapterEnd(std::string_view) override {}
    void OnPauseChanged(bool) override {}
    int GetPremiumChoicePrice(std::string_view) override { return price; }
    // Either calls back before it returns, so the button's handler is entered again from within
    // its own call, or keeps the callback for the test to run later. Only the latest callback is
    // kept.
    void BuyPremiumChoice(std::string_view, std::function<void()> onBought) override {
        ++purchases;
        if (answersAtOnce) {
            onBought();
        } else {
            pending = std::move(onBought);
        }
    }
    int price = 3;
    int purchases = 0;
    bool answersAtOnce = false;
    std::function<void()> pending;
};

TEST_F(ContentChoiceTest, APremiumButtonAsksThePriceAgainWhenThePurchaseEnds) {
    SlowShop shop;
    Content::SetListener(&shop);
    int selected = 0;
    const GameUiSink::Action click = PremiumSelection::Handler("p", [&selected] { ++selected; });

    click();
    EXPECT_EQ(shop.purchases, 1);
    // Moved out of pending before it runs: with the price still at 3 the callback starts purchase
    // 2, which stores a new callback in pending and would otherwise overwrite the function being
    // run.
    std::function<void()> done = std::exchange(shop.pending, {});
    done();
    EXPECT_EQ(shop.purchases, 2) << "ended, still priced: bought again";
    EXPECT_EQ(selected, 0);
    // The price is what counts, not the end of the purchase: at 0 the next callback selects
    // instead of buying again.
    shop.price = 0;
    done = std::exchange(shop.pending, {});
    done();
    EXPECT_EQ(selected, 1);

    // A shop that reports the end at once while the choice still has a price: the purchase
    // failed, and it is not started again and again.
    shop.price = 3;
    shop.answersAtOnce = true;
    // Starts capturing here, so the count below covers this click alone.
    LogCapture log;
    click();
    EXPECT_EQ(shop.purchases, 3);
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(log.Texts(Host::LogLevel::Warning).size(), 1u);

    Content::SetListener(nullptr);
    // The same handler as before: it looks the listener up at each click and not when it was made.
    click();
    EXPECT_EQ(selected, 2) << "without a listener every choice is free";
    // The listener is shared by the whole Content class, so the fixture's own goes back in place
    // of the local shop.
    Content::SetListener(&listener);
}

}  // namespace
}  // namespace Quillane::Player
