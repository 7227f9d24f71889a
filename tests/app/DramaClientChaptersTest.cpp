/*
 * Checks how the client ends, continues and restarts chapters and buys products against a test
 * server, looking at both the callbacks' results and the elements that were sent. Each move builds
 * a new save from the old one, opens the chapter on the server, uploads the save and reports the
 * balance. Replies and faults are set per API code before the call, and a shared outcome collects
 * the callbacks while the test waits.
 */
#include "tests/app/DramaClientFixture.h"

namespace Quillane::Player::DramaApp::Testing {
namespace {

using SavePtr = DramaClient::SavePtr;
using Variables = SaveData::Variables;

// The status is optional because a restart that turns into starting over reports none.
struct Moved {
    SavePtr save;
    std::optional<PlayerStatus> status;
};

class DramaClientChaptersTest : public DramaClientTest {
public:
    // Two episodes of two chapters each. The balance set here, 4 tickets and 20 rubies, is the one
    // the tests expect back after a move.
    DramaClientChaptersTest() {
        GiveStory(Story({{"c1", "c2"}, {"c3", "c4"}}));
        Reply("050001", R"({"ticket":4,"ruby":20,"identifier":"user-1"})");
    }

    static SavePtr At(const std::string& episode, const std::string& chapter, Variables variables = {},
                      Variables variablesInit = {}) {
        auto save = std::make_shared<SaveData>();
        save->nickName = "Ann";
        save->episodeId = episode;
        save->chapterId = chapter;
        // A command in mid-chapter, so that an empty commandId in a new save shows that the
        // position was reset.
        save->commandId = "k7";
        save->variables = std::move(variables);
        save->variablesInit = std::move(variablesInit);
        return save;
    }

    std::shared_ptr<Outcome<Moved>> Next(SavePtr save) {
        // Shared with both callbacks, so the outcome stays valid for as long as the client holds
        // either of them.
        auto outcome = std::make_shared<Outcome<Moved>>();
        Client().NextChapter(
            std::move(save),
            [outcome](SavePtr fresh, const PlayerStatus& status) {
                ++outcome->calls;
                outcome->result = Moved{std::move(fresh), status};
            },
            Failed(outcome));
        Wait(outcome);
        return outcome;
    }
    std::shared_ptr<Outcome<Moved>> Restart(SavePtr save) {
        auto outcome = std::make_shared<Outcome<Moved>>();
        Client().RestartChapter(
            std::move(save),
            [outcome](SavePtr fresh, const std::optional<PlayerStatus>& status) {
                ++outcome->calls;
                outcome->result = Moved{std::move(fresh), status};
            },
            Failed(outcome));
        Wait(outcome);
        return outcome;
    }
};

TEST_F(DramaClientChaptersTest, AChapterEndPaysTheBonusAndUploadsTheSave) {
    struct Row {
        const char* bonus;
        std::int32_t tickets;
        std::int32_t rubies;
    };
    // A currency missing from the bonus counts as 0, and so does a bonus or a whole reply that is
    // null.
    const std::vector<Row> rows = {
        {R"({"bonus":{"ticket":1,"ruby":5}})", 1, 5},
        {R"({"bonus":{"ticket":2}})", 2, 0},
        {R"({"bonus":null})", 0, 0},
        {"null", 0, 0},
    };
    // Each upload raises the revision by one before sending it, so the rows send 11, 12, 13 and 14
    // as their command_id.
    Client().saveRevision = 10;
    const SavePtr save = At("e1", "c2", {{"x", "1"}});
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Reply("050017", rows[i].bonus);
        auto outcome = std::make_shared<Outcome<std::pair<LoginRewards, PlayerStatus>>>();
        Client().EndChapter(
            save,
            [outcome](const LoginRewards& rewards, const PlayerStatus& status) {
                ++outcome->calls;
                outcome->result = {rewards, status};
            },
            Failed(outcome));
        ASSERT_TRUE(Wait(outcome));
        ASSERT_TRUE(outcome->result) << outcome->failure.value_or("");
        LoginRewards expected;
        expected.bonusTickets = rows[i].tickets;
        expected.bonusRubies = rows[i].rubies;
        EXPECT_EQ(outcome->result->first, expected) << rows[i].bonus;
        EXPECT_EQ(outcome->result->second.tickets, 4);
        const nlohmann::json upload = LastElement("050004");
        EXPECT_EQ(upload["command_id"], std::to_string(11 + i));
        // The server gets numbers instead of the story's ids: "c2" is sent as 2, its place within
        // the episode, and "e1" as 101.
        EXPECT_EQ(upload["chapter_id"], "2");
        EXPECT_EQ(upload["data"], save->ToJson());
        EXPECT_EQ(LastElement("050017")["episode_id"], "101");
    }
}

TEST_F(DramaClientChaptersTest, TheNextChapterCarriesTheVariablesOn) {
    const auto withVariables = Next(At("e1", "c1", {{"x", "1"}}, {{"x", "0"}}));
    ASSERT_TRUE(withVariables->result) << withVariables->failure.value_or("");
    const SaveData& fresh = *withVariables->result->save;
    EXPECT_EQ(fresh.nickName, "Ann");
    EXPECT_EQ(fresh.episodeId, "e1");
    EXPECT_EQ(fresh.chapterId, "c2");
    EXPECT_EQ(fresh.commandId, "");
    EXPECT_EQ(fresh.variables, (Variables{{"x", "1"}}));
    // The starting variables are replaced by those the last chapter ended with ("1", not the old
    // "0"), which is what a later restart goes back to.
    EXPECT_EQ(fresh.variablesInit, (Variables{{"x", "1"}}));
    EXPECT_EQ(withVariables->result->status->tickets, 4);
    const nlohmann::json start = LastElement("050008");
    EXPECT_EQ(start["episode_id"], "101");
    EXPECT_EQ(start["chapter_id"], "2");
    EXPECT_EQ(LastElement("050004")["data"], fresh.ToJson());
    // One entry per request, so this says that the upload travels last and in the same request as
    // the two calls after it.
    EXPECT_EQ((ApiCodes().back()), (std::vector<std::string>{"050004", "050015", "011006"}));

    const auto without = Next(At("e2", "c3"));
    ASSERT_TRUE(without->result);
    EXPECT_EQ(without->result->save->chapterId, "c4");
    EXPECT_TRUE(without->result->save->variables.empty() && without->result->save->variablesInit.empty());

    // "c4" is the last chapter of the last episode, so the call fails instead of wrapping round.
    EXPECT_EQ(Next(At("e2", "c4"))->failure, "No next chapter");
}

TEST_F(DramaClientChaptersTest, AnOpenedChapterIsPlayedEvenWhenItsUploadFails) {
    // Only the upload fails; opening the chapter still succeeds, and the reader must not lose a
    // chapter that is already open.
    server_.SetFault("050004", Fault(std::nullopt, 500));
    const auto next = Next(At("e1", "c1", {{"x", "1"}}));
    ASSERT_TRUE(next->result) << next->failure.value_or("");
    EXPECT_EQ(next->result->save->chapterId, "c2");
    const auto restart = Restart(At("e2", "c4", {{"x", "5"}}, {{"x", "2"}}));
    ASSERT_TRUE(restart->result) << restart->failure.value_or("");
    EXPECT_EQ(restart->result->save->variables, (Variables{{"x", "2"}}));
    // The drama start and the restart themselves were sent once each.
    int starts = 0;
    // Adds 1 for each request that begins with a chapter start or restart. Two in all means that
    // the failed uploads did not open either chapter a second time.
    for (const auto& codes : ApiCodes()) starts += codes.front() == "050008" || codes.front() == "050009";
    EXPECT_EQ(starts, 2);
}

TEST_F(DramaClientChaptersTest, ARestartBeginsWithTheVariablesTheChapterBeganWith) {
    const auto restarted = Restart(At("e2", "c4", {{"x", "5"}, {"y", "1"}}, {{"x", "2"}}));
    ASSERT_TRUE(restarted->result) << restarted->failure.value_or("");
    const SaveData& fresh = *restarted->result->save;
    EXPECT_EQ(fresh.chapterId, "c4");
    EXPECT_EQ(fresh.episodeId, "e2");
    EXPECT_EQ(fresh.commandId, "");
    // Both x and y are dropped in favour of variablesInit: x goes from 5 back to 2, and y, which
    // the chapter did not begin with, disappears.
    EXPECT_EQ(fresh.variables, (Variables{{"x", "2"}}));
    EXPECT_EQ(fresh.variablesInit, (Variables{{"x", "2"}}));
    ASSERT_TRUE(restarted->result->status);
    EXPECT_EQ(restarted->result->status->rubies, 20);
    const nlohmann::json slot = LastElement("050009");
    EXPECT_EQ(slot["episode_id"], "102");
    // "c4" is the second chapter of its episode, hence 2 and not 4.
    EXPECT_EQ(slot["chapter_id"], "2");
    EXPECT_EQ(LastElement("050004")["data"], fresh.ToJson());
}

// Only the first chapter of the first episode has this way out: the refusal is followed by a
// delete request and an empty save. Anywhere else the refusal is reported as a failure and nothing
// is deleted.
TEST_F(DramaClientChaptersTest, ARefusedRestartOfTheVeryFirstChapterStartsOver) {
    server_.SetFault("050009", Fault(2, 0));
    const auto first = Restart(At("e1", "c1", {{"x", "5"}}, {{"x", "2"}}));
    ASSERT_TRUE(first->result) << first->failure.value_or("");
    EXPECT_EQ(first->result->save->chapterId, "c1");
    EXPECT_TRUE(first->result->save->variables.empty());
    EXPECT_FALSE(first->result->status);
    const auto deletes = [this] {
        int count = 0;
        // Counts only requests made up of the delete code alone.
        for (const auto& codes : ApiCodes()) count += codes == std::vector<std::string>{"050006"};
        return count;
    };
    EXPECT_EQ(deletes(), 1);

    const auto other = Restart(At("e1", "c2"));
    EXPECT_TRUE(other->failure);
    EXPECT_FALSE(other->result);
    EXPECT_EQ(deletes(), 1);
}

TEST_F(DramaClientChaptersTest, APurchaseNamesTheProductAndKeepsTheListAfterIt) {
    // No product list has been loaded yet, and the failure is there as soon as the call returns,
    // without waiting.
    EXPECT_EQ(
        [&] {
            auto outcome = std::make_shared<Outcome<bool>>();
            Client().RequestLocalPurchase(
                "gown", 1, [](auto&&...) {}, Failed(outcome));
            return outcome->failure;
        }(),
        "Local product not found");
    // Each entry is the product (key, rubies, tickets, number owned) followed by three numbers.
    // The last two are the episode and chapter that a purchase sends along.
    Client().localProducts =
        std::vector<LocalProductEntry>{{{"gown", 30, 0, 0}, 7, 101, 2}, {{"key", 0, 1, 0}, 7, 102, 1}};
    struct Row {
        std::optional<std::string> key;
        const char* failure;
    };
    for (const Row& row : std::vector<Row>{{std::nullopt, "Invalid local product"},
                                           {"", "Invalid local product"},
                                           {"hat", "Local product not found"}}) {
        auto outcome = std::make_shared<Outcome<bool>>();
        Client().RequestLocalPurchase(
            row.key, 1, [](auto&&...) {}, Failed(outcome));
        EXPECT_EQ(outcome->failure, row.failure);
    }
    // The refusals above are decided from the local list, so the server has heard nothing.
    EXPECT_TRUE(ApiCodes().empty());

    using Bought = std::pair<std::vector<LocalProduct>, PlayerStatus>;
    auto buy = [&](const std::string& key) {
        auto outcome = std::make_shared<Outcome<Bought>>();
        Client().RequestLocalPurchase(
            key, 1,
            [outcome](const std::vector<LocalProduct>& products, const PlayerStatus& status) {
                ++outcome->calls;
                outcome->result = Bought{products, status};
            },
            Failed(outcome));
        Wait(outcome);
        return outcome;
    };
    // The reply's rows put the fields in another order: "gown" has 101 and 2 for its place, then
    // 30 rubies, 0 tickets and 1 owned, which becomes {"gown", 30, 0, 1}.
    Reply("080001", R"([[1,"gown",0,7,101,2,30,0,1],[2,"key",0,7,102,1,0,1,0]])");
    const auto bought = buy("gown");
    ASSERT_TRUE(bought->result) << bought->failure.value_or("");
    EXPECT_EQ(bought->result->first, (std::vector<LocalProduct>{{"gown", 30, 0, 1}, {"key", 0, 1, 0}}));
    EXPECT_EQ(bought->calls, 1);
    const nlohmann::json purchase = LastElement("080002");
    EXPECT_EQ(purchase["product_key"], "gown");
    // Taken from the product's entry, as no save is passed to the purchase.
    EXPECT_EQ(purchase["episode_id"], "101");
    EXPECT_EQ(purchase["chapter_id"], "2");
    EXPECT_EQ(purchase["product_num"], "1");

    // Without the list in the reply the products stay, the bought one owned.
    server_.SetHandler("080001",
                       [](const msgpack::object&) { return std::optional<Quillane::Server::PackedValue>(); });
    const auto unlisted = buy("key");
    ASSERT_TRUE(unlisted->result);
    // The count is raised locally: "key" goes from 0 to 1 while "gown" keeps the 1 from the
    // earlier list.
    EXPECT_EQ(unlisted->result->first, (std::vector<LocalProduct>{{"gown", 30, 0, 1}, {"key", 0, 1, 1}}));
    ASSERT_TRUE(Client().localProducts);
    EXPECT_EQ(Client().localProducts->size(), 2u);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
