/*
 * Plays whole chapters over the fixture's fakes and checks what the reader sees, what the server
 * was asked and what ends up in the stored save. A test puts chapters into the memory provider,
 * sets balances or products, calls Start and then alternates reader actions with frames. The end,
 * next, reset and purchase requests wait until the test answers them, so the reply's contents
 * (rewards, status, nextSave) must be set before Succeed is called. Two parameterized suites cover
 * the buttons after a chapter's end and the pricing and buying of premium choices.
 */
#include "app/ChapterPlay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "runtime/commands/UiCommands.h"
#include "tests/app/ChapterPlayFixture.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/UiCommandMakers.h"
#include "ui/ModalChapterEnd.h"
#include "ui/ModalConfirm.h"
#include "ui/ModalGameEnd.h"
#include "ui/ModalInput.h"
#include "ui/ModalPrize.h"

namespace Quillane::Player::DramaApp::Testing {
namespace {

using Commands::UI::ChapterEnd;
using Commands::UI::PremiumChoice;
using Quillane::Testing::ChapterBuilder;
using Quillane::Testing::Choose;
using Quillane::Testing::Line;
using Quillane::Testing::Make;

// The purchase ID is the key looked up in the server's product list, so it has to match the
// productKey that Product() sets. nextID names the state the story enters once the choice is
// taken.
std::shared_ptr<PremiumChoice> Premium(std::string id, std::string text, std::string nextID,
                                       std::string purchaseID) {
    auto choice = Make<PremiumChoice>(std::move(id), 0);
    choice->SetText(std::move(text));
    choice->nextID = std::move(nextID);
    choice->SetPurchaseID(std::move(purchaseID));
    return choice;
}

// A chapter of one line and its end.
std::shared_ptr<Chapter> Ending(const std::string& text) {
    // The end command's id "fin" matters: it is the commandId the tests expect in the save once
    // the line has been tapped away.
    return ChapterBuilder("ch").State("A", {Line("l1", 0, "", text), Make<ChapterEnd>("fin", 0)}).Build();
}

class ChapterPlayTest : public ChapterPlayFixture {};

// Follows one save through two chapters: line, chapter end, bonus, continue, download, next line.
// Each answer of the server unlocks the following step, so the order of the calls cannot be
// changed.
TEST_F(ChapterPlayTest, TheChapterEndRoadRunsThroughTheBonusToTheNextChapter) {
    PutChapter("c1", Ending("First chapter."));
    PutChapter("c2", ChapterBuilder("ch").State("A", {Line("m1", 0, "", "Second chapter.")}).Build());
    // The single ticket is what lets the continue button through later; with none it would open
    // the not-enough-ticket window instead.
    ui.status = Balance(0, 1);
    Start(At("e1", "c1"));
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(gameUi.Text(), "First chapter.");
    EXPECT_TRUE(hasPlayed);

    // The tap leaves the line and the extra frame lets the story reach its end command, which
    // stores the save and sends "end" without waiting for a window to be clicked.
    Tap();
    Frame();
    ASSERT_EQ(server.Operations(), (std::vector<std::string>{"products", "end"}));
    EXPECT_EQ(StoredSave()->commandId, "fin");
    EXPECT_EQ(server.Last("end")->save->commandId, "fin");
    EXPECT_TRUE(play->ChapterEndVisible());

    // Both values travel in the reply to "end": the bonus opens the prize window and the status
    // replaces the balance the UI holds.
    server.rewards.bonusRubies = 2;
    server.status = Balance(2, 1);
    ASSERT_TRUE(server.Succeed("end"));
    EXPECT_EQ(TopKind(), "prize");
    EXPECT_EQ(ui.status->rubies, 2);
    // The prize lies in the modal stack and the chapter-end window in the one under it, so TopKind
    // names the chapter end only after the prize is closed.
    TopAs<UI::ModalPrize>(*modal)->OnOK();
    ASSERT_EQ(TopKind(), "chapter-end");

    TopAs<UI::ModalChapterEnd>(*underModal)->OnContinue();
    ASSERT_EQ(server.Operations().back(), "next");
    EXPECT_FALSE(play->ChapterEndVisible());
    // The save in the reply, not the old one, decides what comes next: its chapter "c2" is the one
    // downloaded, played and stored.
    server.nextSave = std::make_shared<SaveData>(At("e1", "c2"));
    // One ticket has been spent (1 before, 0 now), and the UI must take over this figure from the
    // reply.
    server.status = Balance(2, 0);
    ASSERT_TRUE(server.Succeed("next"));
    EXPECT_EQ(downloads, std::vector<std::string>{"c2"});
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(gameUi.Text(), "Second chapter.");
    EXPECT_EQ(StoredSave()->chapterId, "c2");
    EXPECT_EQ(ui.status->tickets, 0);
    EXPECT_EQ(TopKind(), "");
}

// A failed "end" must not strand the reader: the error carries a retry that sends the same request
// again, and its success leads to the usual window.
TEST_F(ChapterPlayTest, AFailedChapterEndIsRetriedFromItsErrorWindow) {
    PutChapter("c1", Ending("Line."));
    Start(At("e1", "c1"));
    ASSERT_TRUE(RunUntilReady());
    Tap();
    Frame();
    ASSERT_TRUE(server.Fail("end"));
    ASSERT_EQ(errors, std::vector<std::string>{"network error"});
    // An empty function here would mean that the error offers no retry. Calling it accounts for
    // the second "end" in the list below.
    ASSERT_TRUE(retries.back());
    retries.back()();
    EXPECT_EQ(server.Operations(), (std::vector<std::string>{"products", "end", "end"}));
    ASSERT_TRUE(server.Succeed("end"));
    EXPECT_EQ(TopKind(), "chapter-end");
}

// One button press after a chapter's end. The chapter decides which window appears, and the ticket
// balance decides how far the button gets.
struct WindowRow {
    const char* name;
    const char* chapter;
    // "restart" and "continue" belong to the chapter-end window, "restart-chapter" and
    // "restart-episode" to the story-end window. A name that does not fit the window presses
    // nothing.
    const char* button;
    std::int32_t tickets;
    // The window the button opens first ("confirm", "not-enough-ticket" or "" for none).
    const char* window;
    // The request sent once confirmed, or "" for none.
    const char* request;
};

class ChapterEndWindowTest : public ChapterPlayFixture, public ::testing::WithParamInterface<WindowRow> {};

TEST_P(ChapterEndWindowTest, EachButtonChecksItsTicketsAsksWhenItMustAndSendsItsRequest) {
    const WindowRow& row = GetParam();
    PutChapter(row.chapter, Ending("Line."));
    // Both sides need the same balance, because the reply to "end" overwrites the UI's status with
    // the server's before the button is pressed.
    ui.status = server.status = Balance(0, row.tickets);
    // "c4" is the only chapter of "e2" in the fixture's story; the others belong to "e1".
    const std::string episode = std::string(row.chapter) == "c4" ? "e2" : "e1";
    Start(At(episode, row.chapter));
    ASSERT_TRUE(RunUntilReady());
    Tap();
    Frame();
    ASSERT_TRUE(server.Succeed("end"));
    const std::string button = row.button;
    // TopAs gives null for a window of another kind, which selects the branch: "c1" and "c2" are
    // followed by another chapter and show the chapter end, while "c3" closes its episode and
    // shows the story end.
    if (auto* window = TopAs<UI::ModalChapterEnd>(*underModal)) {
        if (button == "restart") window->OnRestart();
        if (button == "continue") window->OnContinue();
    } else {
        auto* end = TopAs<UI::ModalGameEnd>(*underModal);
        ASSERT_TRUE(end) << TopKind();
        if (button == "restart-chapter") end->OnRestartChapter();
        if (button == "restart-episode") end->OnRestartEpisode();
    }
    // TopKind can also name a window of the lower stack, such as the chapter end itself. Looking
    // into the modal stack first makes sure that only a window opened by the button counts, and
    // that none reads as "".
    EXPECT_EQ(TopAs<UI::ModalWindow>(*modal) ? TopKind() : std::string(), row.window);
    if (std::string(row.window) == "confirm") {
        ASSERT_TRUE(TopAs<UI::ModalConfirm>(*modal));
        TopAs<UI::ModalConfirm>(*modal)->OnOK();
    }
    const std::string last = server.Operations().back();
    // "end" has already been sent in every row, so finding it still last means the button sent
    // nothing, which the rows write as "".
    EXPECT_EQ(last == "end" ? std::string() : last, row.request);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ChapterEndWindowTest,
    ::testing::Values(
        WindowRow{"restart of the very first chapter is free", "c1", "restart", 0, "confirm", "restart"},
        WindowRow{"restart of a later chapter needs a ticket", "c2", "restart", 0, "not-enough-ticket", ""},
        WindowRow{"restart of a later chapter with a ticket", "c2", "restart", 1, "confirm", "restart"},
        WindowRow{"continue needs a ticket", "c1", "continue", 0, "not-enough-ticket", ""},
        WindowRow{"continue with a ticket asks nothing", "c1", "continue", 1, "", "next"},
        WindowRow{"the story's end restarts the chapter", "c3", "restart-chapter", 1, "confirm", "restart"},
        WindowRow{"the story's end restarts from the first", "c3", "restart-episode", 1, "confirm", "reset"},
        WindowRow{"the story's end needs a ticket", "c3", "restart-chapter", 0, "not-enough-ticket", ""}),
    [](const ::testing::TestParamInfo<WindowRow>& info) {
        // GoogleTest wants parameter names that are unique and made of letters, digits and
        // underscores, so "continue needs a ticket" becomes "continue_needs_a_ticket". Two rows
        // must not differ in punctuation alone.
        std::string name;
        // The cast in the loop keeps the argument of isalnum non-negative, as the function
        // requires, even where char is signed.
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

TEST_F(ChapterPlayTest, TheLastChapterOfAnEpisodeOrAnUnknownEpisodeOpensTheStoryEnd) {
    const struct {
        const char* episode;
        const char* chapter;
        bool last;
    } rows[] = {{"e1", "c1", false}, {"e1", "c3", true}, {"e2", "c4", true}, {"e9", "c2", true}};
    // Started once only to get a current save; the rows then change its ids in place, and
    // IsLastChapter follows them without a new start.
    Start(At("e1", "c1"));
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.episode) + "/" + row.chapter);
        save.Current()->episodeId = row.episode;
        save.Current()->chapterId = row.chapter;
        EXPECT_EQ(play->IsLastChapter(), row.last);
    }
    // The pair counts from zero: "c4" is chapter 0 of episode 1. The two ID calls below differ,
    // giving 3 for the third chapter and 0 for an episode the story does not have.
    EXPECT_EQ(play->GetLegacyEpisodeChapterIdx("c4"), (std::pair<std::int32_t, std::int32_t>(1, 0)));
    EXPECT_EQ(play->GetLegacyChapterID("c3"), 3);
    EXPECT_EQ(play->GetLegacyEpisodeID("nowhere"), 0);
}

// One premium choice bought, or refused, with a given product list and balance.
struct PremiumRow {
    const char* name;
    // The server's products; none: the list fails to load.
    std::optional<std::vector<LocalProduct>> products;
    PlayerStatus status;
    // The price on the question before the click, where 0 means free.
    int price;
    // The requests the click makes, after the first product list.
    std::vector<std::string> requests;
    // After the click (and the server's answer, when one was asked): taken, or the window up.
    bool taken;
    // The kind of window on top at the end, or "" when none is.
    const char* window;
};

// A free function because the rows are built at namespace scope, where the fixture's protected
// Balance cannot be reached.
PlayerStatus Coins(std::int32_t rubies, std::int32_t tickets) {
    PlayerStatus status;
    status.rubies = rubies;
    status.tickets = tickets;
    return status;
}

// The key is fixed to "gold", the purchase ID of the tests' choices. num is how many the player
// owns, so 1 makes the choice free.
LocalProduct Product(std::int32_t ruby, std::int32_t ticket, std::int32_t num = 0) {
    LocalProduct product;
    product.productKey = "gold";
    product.rubyPrice = ruby;
    product.ticketPrice = ticket;
    product.num = num;
    return product;
}

class PremiumChoiceTest : public ChapterPlayFixture, public ::testing::WithParamInterface<PremiumRow> {};

// The price is read when the question appears, the purchase happens on the click, and the story
// moves on only when the choice is free or the purchase was answered.
TEST_P(PremiumChoiceTest, APremiumChoiceIsPricedFromTheProductsAndBoughtOnce) {
    const PremiumRow& row = GetParam();
    server.products = row.products;
    ui.status = row.status;
    PutChapter("c1", ChapterBuilder("ch")
                         .State("A", {Premium("fly", "Fly", "B", "gold")})
                         .State("B", {Line("b1", 0, "", "Flown.")})
                         .Build());
    Start(At("e1", "c1"));
    Frame(3);
    ASSERT_EQ(gameUi.Questions().size(), 1u);
    EXPECT_EQ(gameUi.Questions()[0].price, row.price);

    // A list that failed once loads when the choice is bought.
    if (!row.products) server.products = std::vector<LocalProduct>{Product(3, 0)};
    ASSERT_TRUE(gameUi.Select(0));
    // Only purchases wait for an answer from the test. A "products" entry in the row needs none,
    // and must already have been served for the purchase to follow it.
    for (const std::string& request : row.requests)
        if (request.rfind("purchase", 0) == 0) server.Succeed(request);
    Frame(3);
    std::vector<std::string> made = server.Operations();
    // Drops the product list requested at the start, so that the rows name only what the click
    // caused. The failed-list row keeps its second "products".
    made.erase(made.begin());
    EXPECT_EQ(made, row.requests);
    // "Flown." occurs only in state B, so seeing it proves that the choice's nextID was followed.
    EXPECT_EQ(gameUi.Text() == "Flown.", row.taken);
    EXPECT_EQ(TopKind(), row.window);
    // Taken once: a second answer of the screen buys nothing more.
    EXPECT_LE(std::count(made.begin(), made.end(), "purchase gold"), 1);
}

// The balances are chosen to separate the cases: 5 rubies cover a price of 3 and 2 do not, and 5
// rubies do not help when the price is a ticket. With a failed list the question shows 1, which
// keeps the choice from looking free until the reloaded list gives the real price.
INSTANTIATE_TEST_SUITE_P(
    Rows, PremiumChoiceTest,
    ::testing::Values(
        PremiumRow{"no product: free", std::vector<LocalProduct>{}, Coins(0, 0), 0, {}, true, ""},
        PremiumRow{"owned: free", std::vector<LocalProduct>{Product(3, 0, 1)}, Coins(0, 0), 0, {}, true, ""},
        PremiumRow{"rubies only",
                   std::vector<LocalProduct>{Product(3, 0)},
                   Coins(5, 0),
                   3,
                   {"purchase gold"},
                   true,
                   ""},
        PremiumRow{"rubies only, too few",
                   std::vector<LocalProduct>{Product(3, 0)},
                   Coins(2, 0),
                   3,
                   {},
                   false,
                   "not-enough-ruby"},
        PremiumRow{"tickets only is premium too",
                   std::vector<LocalProduct>{Product(0, 1)},
                   Coins(0, 1),
                   1,
                   {"purchase gold"},
                   true,
                   ""},
        PremiumRow{"tickets only, none left",
                   std::vector<LocalProduct>{Product(0, 1)},
                   Coins(5, 0),
                   1,
                   {},
                   false,
                   "not-enough-ticket"},
        PremiumRow{"the list failed: not free, loaded again to buy",
                   std::nullopt,
                   Coins(5, 0),
                   1,
                   {"products", "purchase gold"},
                   true,
                   ""}),
    [](const ::testing::TestParamInfo<PremiumRow>& info) {
        // The same mapping as for the window rows; a colon and the space after it each give an
        // underscore, so "owned: free" becomes "owned__free".
        std::string name;
        for (const char* c = info.param.name; *c; ++c)
            name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
        return name;
    });

// The reply to the purchase lists "gold" with num 0, as if nothing had been bought. The choice
// must still complete, with neither a second purchase nor a second list request, and count as
// owned from then on (price 0).
TEST_F(ChapterPlayTest, APurchaseWhoseReplyStillListsTheChoiceUnownedCompletesOnce) {
    server.products = std::vector<LocalProduct>{Product(3, 0)};
    server.purchaseReply = std::vector<LocalProduct>{Product(3, 0)};
    ui.status = Balance(9, 0);
    PutChapter("c1", ChapterBuilder("ch")
                         .State("A", {Premium("fly", "Fly", "B", "gold")})
                         .State("B", {Line("b1", 0, "", "Flown.")})
                         .Build());
    Start(At("e1", "c1"));
    Frame(3);
    ASSERT_TRUE(gameUi.Select(0));
    ASSERT_TRUE(server.Succeed("purchase gold"));
    Frame(3);
    EXPECT_EQ(gameUi.Text(), "Flown.");
    EXPECT_EQ(server.Operations(), (std::vector<std::string>{"products", "purchase gold"}));
    EXPECT_EQ(play->GetPremiumChoicePrice("gold"), 0);
}

TEST_F(ChapterPlayTest, AFailedPurchaseShowsTheErrorAndLeavesTheChoiceOpen) {
    server.products = std::vector<LocalProduct>{Product(3, 0)};
    ui.status = Balance(9, 0);
    PutChapter("c1", ChapterBuilder("ch")
                         .State("A", {Premium("fly", "Fly", "B", "gold")})
                         .State("B", {Line("b1", 0, "", "Flown.")})
                         .Build());
    Start(At("e1", "c1"));
    Frame(3);
    ASSERT_TRUE(gameUi.Select(0));
    ASSERT_TRUE(server.Fail("purchase gold", "purchase refused"));
    Frame(3);
    EXPECT_EQ(errors, std::vector<std::string>{"purchase refused"});
    // Unlike a failed chapter end, a refused purchase comes without a retry; the reader can pick
    // the choice again because it stays open.
    EXPECT_FALSE(retries.back());
    EXPECT_NE(gameUi.Text(), "Flown.");
    // Still the full price of 3: a failure must not mark the product as owned.
    EXPECT_EQ(play->GetPremiumChoicePrice("gold"), 3);
}

// Tells the two kinds of saving apart: moving to the next line is written some frames later, while
// a choice is stored, uploaded and counted within the call that selects it.
TEST_F(ChapterPlayTest, AdvancingSavesLazilyAndAChoiceSavesAtOnceUploadsAndCounts) {
    PutChapter("c1", ChapterBuilder("ch")
                         .State("A", {Line("a1", 0, "", "One."), Line("a2", 0, "", "Two."),
                                      Choose("pick", 0, "On", "B")})
                         .State("B", {Line("b1", 0, "", "In B.")})
                         .Build());
    Start(At("e1", "c1"));
    ASSERT_TRUE(RunUntilReady());
    Tap();
    EXPECT_FALSE(StoredSave());
    // Long enough for the delayed save to be written; right after the tap the store was still
    // empty.
    Frame(61);
    ASSERT_TRUE(StoredSave());
    EXPECT_EQ(StoredSave()->commandId, "a2");
    RunUntilReady();
    Tap();
    Frame(2);
    ASSERT_TRUE(gameUi.Select(0));
    // The save holds the state the choice leads to, not the choice's own id "pick", so that
    // resuming does not ask again. No frame runs between the selection and this check.
    EXPECT_EQ(StoredSave()->commandId, "B");
    EXPECT_EQ(uploads, 1);
    // The records are held by base pointer; the cast gives null when the last one is not a metric.
    const auto* metric = dynamic_cast<const MetricsAnalyticsData*>(analytics.records.back().get());
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->key, "choice");
    EXPECT_EQ(metric->value, "pick");
}

TEST_F(ChapterPlayTest, ASaveNamingNoChapterOfTheStoryPlaysTheFirstChapter) {
    PutChapter("c1", ChapterBuilder("ch").State("A", {Line("a1", 0, "", "The beginning.")}).Build());
    for (const auto& [episode, chapter] :
         std::vector<std::pair<std::string, std::string>>{{"0", "0"}, {"", ""}}) {
        SCOPED_TRACE(episode + "/" + chapter);
        // The command id belongs to no known chapter, so it has to be dropped together with the
        // ids that are replaced by "e1" and "c1".
        Start(At(episode, chapter, "somewhere"));
        ASSERT_TRUE(RunUntilReady());
        EXPECT_EQ(gameUi.Text(), "The beginning.");
        EXPECT_EQ(save.Current()->chapterId, "c1");
        EXPECT_EQ(save.Current()->episodeId, "e1");
        EXPECT_EQ(save.Current()->commandId, "");
    }
}

TEST_F(ChapterPlayTest, ASavedCommandTheChapterDoesNotHaveIsClearedAndTheChapterStartsAtItsBeginning) {
    PutChapter("c1", ChapterBuilder("ch")
                         .State("A", {Line("a1", 0, "", "Start.")})
                         .State("B", {Line("b1", 0, "", "Later.")})
                         .Build());
    // "gone" is the id of neither a state nor a line in this chapter.
    Start(At("e1", "c1", "gone"));
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(gameUi.Text(), "Start.");
    ASSERT_TRUE(StoredSave());
    EXPECT_EQ(StoredSave()->commandId, "");

    // A command the chapter has is where it resumes.
    store.Delete("en/save.data");
    // "B" is the id of a state, the same form that a choice leaves in the save.
    Start(At("e1", "c1", "B"));
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(gameUi.Text(), "Later.");
}

TEST_F(ChapterPlayTest, TheFirstPlayAsksForTheNameAndLeavingItGivesTheDefaultName) {
    PutChapter("c1",
               ChapterBuilder("ch").State("A", {Line("a1", 0, "", "Hello <variable player/>.")}).Build());
    // No typed value stands for leaving the window, which gives the default name "Sam".
    const struct {
        std::optional<std::string> typed;
        const char* name;
    } rows[] = {{std::nullopt, "Sam"}, {std::string("Zoe"), "Zoe"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs a clean start: an open window or the name stored by the row before would
        // keep the question from being tested afresh.
        ui.CloseAll();
        store.Delete("en/save.data");
        // The last argument clears the nickname, which is "Ann" by default; the empty name is what
        // brings up the input window.
        Start(At("e1", "c1", "", ""));
        Frame(2);
        ASSERT_EQ(TopKind(), "input");
        // The story has to wait for the name, since its first line already contains it.
        EXPECT_FALSE(Engine::IsPlaying());
        ui.onNameChanged(row.typed);
        ASSERT_TRUE(RunUntilReady());
        EXPECT_EQ(gameUi.Text(), std::string("Hello ") + row.name + ".");
        EXPECT_EQ(StoredSave()->nickName, row.name);
        EXPECT_EQ(Engine::GetVariables()["player"], row.name);
        // The name reaches the story as the variable "player" but is stored only as nickName, so
        // the saved variables must not hold a second copy.
        EXPECT_FALSE(StoredSave()->variables.Find("player"));
    }
}

TEST_F(ChapterPlayTest, TheMenusResetPlaysTheSaveTheServerReturns) {
    PutChapter("c2", ChapterBuilder("ch").State("A", {Line("a1", 0, "", "Chapter two.")}).Build());
    PutChapter("c1", ChapterBuilder("ch").State("A", {Line("a1", 0, "", "Chapter one.")}).Build());
    Start(At("e1", "c2"));
    ASSERT_TRUE(RunUntilReady());
    server.nextSave = std::make_shared<SaveData>(At("e1", "c1"));
    // The menu's restart sends "reset", and the save in the reply moves play from "c2" back to
    // "c1".
    ui.onRestart();
    ASSERT_TRUE(server.Succeed("reset"));
    ASSERT_TRUE(RunUntilReady());
    EXPECT_EQ(gameUi.Text(), "Chapter one.");
    EXPECT_EQ(StoredSave()->chapterId, "c1");
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
