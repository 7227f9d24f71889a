// The app's side of a playing story: save points and the backlog after them, the end of
// a chapter, and premium choices paid from the wallet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/commands/FlowCommands.h"
#include "runtime/commands/UiCommands.h"
#include "tests/app/StoryAppFixture.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/UiCommandMakers.h"

namespace Quillane::Testing {
namespace {

using Player::Commands::UI::ChapterEnd;
using Player::Commands::UI::PremiumChoice;

std::shared_ptr<PremiumChoice> Premium(std::string id, std::string text, std::string nextID,
                                       std::string purchaseID) {
    auto choice = Make<PremiumChoice>(std::move(id), 0);
    choice->SetText(std::move(text));
    choice->nextID = std::move(nextID);
    choice->SetPurchaseID(std::move(purchaseID));
    return choice;
}

// Adds nothing to the fixture but a suite name of its own. GoogleTest builds a new fixture object
// for each test, so members set in one test do not carry over to the next, though they do carry
// over between the passes of a loop inside one test.
class GameUIHandlersTest : public StoryAppFixture {};

TEST_F(GameUIHandlersTest, EachSavePointIsSavedWithoutTheNameAndThenTheBacklog) {
    PutChapter(ChapterBuilder("ch")
                   .State("A", {Expr("e", 0, "coins = 4"), Line("a1", 0, "Ann", "Hi <variable player/>."),
                                Choose("pick", 0, "On", "B")})
                   .State("B", {Line("b1", 0, "", "In B."), Line("b2", 0, "", "Still B.")})
                   .Build());
    ASSERT_EQ(Start(), std::nullopt);
    ASSERT_TRUE(RunUntilReady());
    // The line a1 is on screen by now, yet no backlog exists: it is first written when a save
    // point is reached.
    EXPECT_FALSE(store.ReadText("en/backlog"));

    // Leaves a1 and brings the story to pick, which is the save point checked here.
    Tap();
    auto stored = StoredSave();
    EXPECT_EQ(stored.commandId, "pick");
    ASSERT_TRUE(stored.variables.Find("coins"));
    EXPECT_EQ(*stored.variables.Find("coins"), "4");
    EXPECT_FALSE(stored.variables.Find("player"));
    // Saved after the save point: only the lines of states already left, none yet.
    EXPECT_EQ(store.ReadText("en/backlog"), std::optional<std::string>(""));

    Frame(2);
    ASSERT_TRUE(ui.Select(0));
    // Choosing saves at once under the id of the state entered, not that of its first line b1.
    EXPECT_EQ(StoredSave().commandId, "B");
    ASSERT_TRUE(RunUntilReady());
    Tap();
    EXPECT_EQ(StoredSave().commandId, "b2");
    // The backlog holds A's line, with the variable already replaced by its value. b1 has been
    // read too, but is missing because the story is still in B.
    EXPECT_EQ(store.ReadText("en/backlog"), std::optional<std::string>("Ann: Hi Sam.\n"));
}

TEST_F(GameUIHandlersTest, ChapterEndIsTheSavePointThenTheAppTakesOver) {
    PutChapter(ChapterBuilder("ch")
                   .State("A", {Line("a1", 0, "", "Last line."), Make<ChapterEnd>("fin", 0)})
                   .Build());
    std::vector<std::string> ended;
    handlers.onChapterEnd = [&](std::string_view id) {
        ended.emplace_back(id);
        // Checked inside the callback because only there does it prove the order: the save must
        // already name fin when the app is told of the end.
        EXPECT_EQ(StoredSave().commandId, "fin");
    };
    ASSERT_EQ(Start(), std::nullopt);
    ASSERT_TRUE(RunUntilReady());
    Tap();
    Frame();
    EXPECT_EQ(ended, std::vector<std::string>{"fin"});
}

// A premium choice costs a ruby; with none left it is refused and the story still offers
// the choices; bought, it is taken and stays free.
TEST_F(GameUIHandlersTest, PremiumChoiceIsPaidOrRefused) {
    struct Case {
        std::int32_t rubies;
        bool taken;
        std::int32_t rubiesLeft;
    };
    // No ruby is refused, one is just enough and leaves 0, and three leave 2.
    const Case cases[] = {{0, false, 0}, {1, true, 0}, {3, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rubies);
        // A wallet remembers what was bought, so each case needs a new one; otherwise the purchase
        // made with 1 ruby could make the case with 3 free.
        wallet = Player::DramaApp::RubyWallet(c.rubies);
        // Removes the save of the pass before, so that Start does not find a story already played
        // on.
        store.Delete(Player::DramaApp::SaveKeeper::kName);
        PutChapter(
            ChapterBuilder("ch")
                .State("A", {Choose("plain", 0, "Walk", "B", "1 == 2"), Premium("gold", "Fly", "B", "")})
                .State("B", {Line("b1", 0, "", "Flown.")})
                .Build());
        std::vector<std::string> refusals;
        // Set anew in each pass, since the lambda refers to a vector that dies with the pass.
        handlers.onPurchaseRefused = [&](std::string_view message) { refusals.emplace_back(message); };
        ASSERT_EQ(Start(), std::nullopt);
        Frame(2);
        // The condition 1 == 2 hides the plain choice, so the premium one is alone and has index
        // 0.
        ASSERT_EQ(ui.Questions().size(), 1u);
        EXPECT_EQ(ui.Questions()[0].price, 1);
        ASSERT_TRUE(ui.Select(0));
        Frame(3);
        EXPECT_EQ(ui.Text() == "Flown.", c.taken);
        EXPECT_EQ(content.ChoicesShown(), !c.taken);
        EXPECT_EQ(refusals.size(), c.taken ? 0u : 1u);
        EXPECT_EQ(wallet.Rubies(), c.rubiesLeft);
    }
}

TEST(RubyWalletTest, PricesAndPurchases) {
    auto plain = std::make_shared<Player::Commands::UI::Choice>();
    plain->SetPurchaseID("choice_ch_0_0");
    auto gold = std::make_shared<PremiumChoice>();
    gold->SetPurchaseID("gold");
    auto silver = std::make_shared<PremiumChoice>();
    silver->SetPurchaseID("silver");
    auto chapter = ChapterBuilder("ch").State("A", {plain, gold, silver}).Build();

    Player::DramaApp::RubyWallet wallet(3);
    wallet.PriceChoicesOf(*chapter);
    // Comes after PriceChoicesOf to replace the price of silver with 3; gold is not listed and
    // keeps its price of 1.
    wallet.SetPrices({{"silver", 3}, {"choice_ch_0_0", 0}});
    EXPECT_EQ(wallet.Price("choice_ch_0_0"), 0);
    EXPECT_EQ(wallet.Price("gold"), 1);
    EXPECT_EQ(wallet.Price("silver"), 3);
    EXPECT_EQ(wallet.Price("unknown"), 0);

    using Purchase = Player::DramaApp::RubyWallet::Purchase;
    struct Step {
        const char* id;
        Purchase result;
        std::int32_t rubiesAfter;
    };
    // The steps share one wallet, so their order matters: gold takes 3 rubies down to 2, its
    // second purchase is free, and silver at 3 is then too dear and leaves the 2 untouched. With
    // silver first, it would have been affordable.
    const Step steps[] = {
        {"choice_ch_0_0", Purchase::Free, 3},  {"gold", Purchase::Bought, 2},  {"gold", Purchase::Free, 2},
        {"silver", Purchase::TooFewRubies, 2}, {"unknown", Purchase::Free, 2},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.id);
        EXPECT_EQ(wallet.Buy(step.id), step.result);
        EXPECT_EQ(wallet.Rubies(), step.rubiesAfter);
    }
    // Once bought, gold is priced at 0 instead of 1.
    EXPECT_EQ(wallet.Price("gold"), 0);
    // A negative starting amount is raised to 0.
    EXPECT_EQ(Player::DramaApp::RubyWallet(-4).Rubies(), 0);
}

}  // namespace
}  // namespace Quillane::Testing
