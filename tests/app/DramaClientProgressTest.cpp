/*
 * Drives a DramaClient against a scripted server and checks how progress is loaded, converted,
 * uploaded, reset and passed to analytics. The fixture gives one story of two episodes with two
 * and four chapters. A test sets replies by API code, runs a call to its outcome, then inspects
 * the returned save, the client's fields or the last request sent. Rows of a table share one
 * client, so what one row leaves behind is still there for the next unless the loop clears it.
 */
#include "resources/binary/BinarySerializer.h"
#include "tests/app/DramaClientFixture.h"

#include <map>

namespace Quillane::Player::DramaApp::Testing {
namespace {

using SavePtr = DramaClient::SavePtr;
using Variables = SaveData::Variables;

// A record of the drama's slot 1 in "en" unless the row says otherwise.
std::string Record(int story, int chapter, const std::string& data, int commandId = 4, int drama = 7,
                   int slot = 1, int language = 1) {
    // The server holds a save's position beside its body: story_id and chapter_id count from 1, so
    // Record(2, 3, ...) means c5, the third chapter of the second episode. For a current body
    // command_id is the save's revision; for an older body it is the position of a command.
    nlohmann::json record = {
        {"drama_id", drama}, {"story_id", story},       {"chapter_id", chapter}, {"command_id", commandId},
        {"save_slot", slot}, {"language_id", language}, {"data", data}};
    return record.dump();
}

std::string SaveJson(const std::string& episode, const std::string& chapter,
                     const std::string& command = "k1") {
    // x is "1" in variables and "0" in variablesInit, so a test that expects "1" fails if a load
    // mixes up the two maps.
    SaveData save;
    save.nickName = "Ann";
    save.episodeId = episode;
    save.chapterId = chapter;
    save.commandId = command;
    save.variables = {{"x", "1"}};
    save.variablesInit = {{"x", "0"}};
    return save.ToJson();
}

class DramaClientProgressTest : public DramaClientTest {
public:
    // c1 and c2 form the first episode, c3 to c6 the second. The positions expected below all rest
    // on this: c4 is 2/2, c5 is 2/3 and c6 is 2/4.
    DramaClientProgressTest() { GiveStory(Story({{"c1", "c2"}, {"c3", "c4", "c5", "c6"}})); }

    // Returns the settled outcome whether the load worked or not, so a caller can check result or
    // failure. What Wait returns is not looked at here, which is why callers assert on the result
    // before they dereference it.
    std::shared_ptr<Outcome<SavePtr>> Load() {
        auto outcome = std::make_shared<Outcome<SavePtr>>();
        Client().LoadGameProgress(Finished(outcome), Failed(outcome));
        Wait(outcome);
        return outcome;
    }
    void Saves(const std::vector<std::string>& records) {
        // The records are already JSON objects, so they are joined as text. No records gives "[]",
        // a valid reply without saves.
        std::string list = "[";
        for (std::size_t i = 0; i < records.size(); ++i) list += (i ? "," : "") + records[i];
        Reply("050005", list + "]");
    }
    // Serves a ".remap" file for a chapter, listed for the resource list.
    void Remap(const std::string& chapter, const std::map<std::int32_t, std::string>& positions) {
        Player::OrderedMap<std::int32_t, std::string> map;
        // std::map yields its keys in ascending order, so the entries go into the file sorted by
        // position. The unsorted case belongs to the LegacySave tests.
        for (const auto& [position, id] : positions) map[position] = id;
        const std::string name = chapter + ".chapter.remap";
        Client().dramaData->assets[name] = PutStorage(name, *BinarySerializer::Serialize(map));
        ServeAssetList();
    }
};

TEST_F(DramaClientProgressTest, BeforeALoginThereIsNothingToLoad) {
    // Only the episode records are gone at first, which gives the episode message. With both gone
    // the drama message comes out, so dramaData is checked ahead of the records. Neither load
    // sends a request.
    Client().episodeRecords.reset();
    EXPECT_EQ(Load()->failure, "Episode data was not loaded");
    Client().dramaData.reset();
    EXPECT_EQ(Load()->failure, "Drama data was not loaded, probably due to failed login.");
    EXPECT_TRUE(ApiCodes().empty());
}

TEST_F(DramaClientProgressTest, LoadingNamesTheFirstChapterAndPicksTheSaveOfThisDramaSlotAndLanguage) {
    struct Row {
        const char* name;
        std::vector<std::string> records;
        std::string chapter;  // of the save returned; c1 is a fresh one
    };
    // Record defaults to drama 7, slot 1 and language 1. The rows that expect c1 despite a record
    // change just one of these, so a save must match in all three. When two records match, their
    // order in the list decides: c5 stands first and is taken over c4.
    const std::vector<Row> rows = {
        {"none", {}, "c1"},
        {"this one", {Record(2, 2, SaveJson("e2", "c4"))}, "c4"},
        {"other drama", {Record(2, 2, SaveJson("e2", "c4"), 4, 8)}, "c1"},
        {"slot 2", {Record(2, 2, SaveJson("e2", "c4"), 4, 7, 2)}, "c1"},
        {"other language", {Record(2, 2, SaveJson("e2", "c4"), 4, 7, 1, 2)}, "c1"},
        {"unlisted language", {Record(2, 2, SaveJson("e2", "c4"), 4, 7, 1, 9)}, "c1"},
        {"first of two", {Record(2, 3, SaveJson("e2", "c5")), Record(2, 2, SaveJson("e2", "c4"))}, "c5"},
    };
    // Only the second entry is for drama 7. Its "Cy" goes into a fresh save, while a restored save
    // keeps the "Ann" from its own body.
    Reply("050014", R"([{"drama_id":8,"nickname":"Bo"},{"drama_id":7,"nickname":"Cy"}])");
    for (const Row& row : rows) {
        Saves(row.records);
        const auto outcome = Load();
        // The result is an optional that holds a pointer: the first test asks whether the load
        // succeeded, the second whether the pointer is set. Both must hold before the double
        // dereference.
        ASSERT_TRUE(outcome->result && *outcome->result) << row.name << outcome->failure.value_or("");
        const SaveData& save = **outcome->result;
        EXPECT_EQ(save.chapterId, row.chapter) << row.name;
        if (row.chapter == "c1") {
            EXPECT_EQ(save.nickName, "Cy") << row.name;
            EXPECT_EQ(save.episodeId, "e1") << row.name;
            EXPECT_TRUE(save.commandId.empty() && save.variables.empty()) << row.name;
            // The "other drama" row follows one that left the revision at 4, so this also shows
            // that a load without a usable save puts it back to 0.
            EXPECT_EQ(Client().saveRevision, 0) << row.name;
        } else {
            EXPECT_EQ(save.nickName, "Ann") << row.name;
            // 4 is the default command_id of Record, taken over as the revision.
            EXPECT_EQ(Client().saveRevision, 4) << row.name;
        }
    }
    // The last row returned c5, yet the request names episode 101 and chapter 1: it reports the
    // start of the story, whichever save is picked. The numbers travel as text.
    const nlohmann::json start = LastElement("050008");
    EXPECT_EQ(start["drama_id"], "7");
    EXPECT_EQ(start["episode_id"], "101");
    EXPECT_EQ(start["chapter_id"], "1");
    EXPECT_EQ(start["save_slot"], "1");
}

TEST_F(DramaClientProgressTest, AServerSaveConvertsByItsPosition) {
    struct Row {
        const char* name;
        std::string record;
        std::string chapter;  // none: no save, the first chapter
        // A command is valid only within its own chapter. With a record at 2/4 and a body at c5
        // the save moves to c6, and k1 is dropped.
        std::string command;
        // Variables survive a move but not a dropped save. That tells the two "gone" rows apart:
        // 1/1 is a real position, so x is kept at c1, while 0/0 leads to a fresh save without x.
        Variables variables;
    };
    const Variables kept{{"x", "1"}};
    // The record's position decides over the chapter in the body. At 3/1 there is no such episode,
    // so the save is dropped although its body names c5. A body that is empty or does not parse
    // still yields the record's chapter, just without variables. In the "legacy" row the number
    // 1234567.0 becomes "1234567", while the text n in fvar and the number c in svar are left out.
    const std::vector<Row> rows = {
        {"same position", Record(2, 3, SaveJson("e2", "c5")), "c5", "k1", kept},
        {"record wins", Record(2, 4, SaveJson("e2", "c5")), "c6", "", kept},
        {"record wins across episodes", Record(1, 2, SaveJson("e2", "c5")), "c2", "", kept},
        // A chapter the story does not have is uploaded as 0 and 0; it is no position.
        {"unknown chapter 0/0", Record(0, 0, SaveJson("e9", "gone")), "c1", "", {}},
        {"unknown chapter, record known", Record(1, 1, SaveJson("e9", "gone")), "c1", "", kept},
        {"record out of range", Record(3, 1, SaveJson("e2", "c5")), "c1", "", {}},
        {"no JSON", Record(2, 1, "not json", 1), "c3", "", {}},
        {"empty data", Record(1, 2, "", 1), "c2", "", {}},
        {"legacy", Record(2, 2, R"({"fvar":{"a":0.5,"big":1234567.0,"n":"x"},"svar":{"b":"x","c":5}})", 1),
         "c4", "", Variables{{"b", "x"}, {"a", "0.5"}, {"big", "1234567"}}},
    };
    for (const Row& row : rows) {
        Saves({row.record});
        const auto outcome = Load();
        ASSERT_TRUE(outcome->result && *outcome->result) << row.name << outcome->failure.value_or("");
        const SaveData& save = **outcome->result;
        EXPECT_EQ(save.chapterId, row.chapter) << row.name;
        EXPECT_EQ(save.commandId, row.command) << row.name;
        EXPECT_EQ(save.variables, row.variables) << row.name;
        if (std::string(row.name) == "legacy") {
            // An older body has a single set of values, which fills both maps.
            EXPECT_EQ(save.variablesInit, row.variables);
        }
    }
}

TEST_F(DramaClientProgressTest, AnOlderSaveFindsItsCommandInTheChaptersMap) {
    struct Row {
        std::int32_t commandId;
        std::map<std::int32_t, std::string> positions;
        bool served;
        std::string command;
    };
    // The first key at or after the old position wins: 7 passes 3 and stops at 8, giving "b", and
    // 8 matches exactly. Where all keys lie before the position, as with 7 against 3 and 5, or
    // where no map is served, the save keeps its chapter and has no command.
    const std::vector<Row> rows = {
        {7, {{3, "a"}, {8, "b"}, {12, "c"}}, true, "b"},
        {8, {{3, "a"}, {8, "b"}, {12, "c"}}, true, "b"},
        {7, {{3, "a"}, {5, "b"}}, true, ""},
        {7, {}, false, ""},
        {1, {{0, "a"}}, true, ""},
    };
    for (const Row& row : rows) {
        // The third row serves a map for c4 and the fourth expects none, so what the client holds
        // is cleared before each row.
        Client().resources.reset();
        Client().dramaData->assets.clear();
        if (row.served)
            Remap("c4", row.positions);
        else
            ServeAssetList();
        // The body names no chapter, so c4 comes from the record's 2/2, and command_id is the
        // position to look up in the map.
        Saves({Record(2, 2, R"({"svar":{"b":"x"}})", row.commandId)});
        const auto outcome = Load();
        ASSERT_TRUE(outcome->result && *outcome->result) << row.commandId;
        EXPECT_EQ((*outcome->result)->chapterId, "c4");
        EXPECT_EQ((*outcome->result)->commandId, row.command) << row.commandId;
    }
    // A damaged map counts as none.
    Client().resources.reset();
    Client().dramaData->assets = {{"c4.chapter.remap", PutStorage("c4.chapter.remap", std::string("junk"))}};
    ServeAssetList();
    // An empty body is treated as an older save, so position 9 sends the load to the damaged map.
    // The load still succeeds.
    Saves({Record(2, 2, "", 9)});
    const auto damaged = Load();
    ASSERT_TRUE(damaged->result && *damaged->result);
    EXPECT_EQ((*damaged->result)->commandId, "");
    // When the resource list fails the save is dropped.
    Client().resources.reset();
    server_.SetFault("020002", Fault(std::nullopt, 500));
    const auto failed = Load();
    ASSERT_TRUE(failed->result && *failed->result);
    // The record is at 2/2 as before, so c1 instead of c4 shows that the whole save was given up
    // and not only its command.
    EXPECT_EQ((*failed->result)->chapterId, "c1");
}

TEST_F(DramaClientProgressTest, EachUploadUsesUpARevision) {
    // The load takes 41 from the record as the revision, and an upload sends the next number: 42,
    // then 43. The failed one at the end takes 44.
    Saves({Record(1, 2, SaveJson("e1", "c2"), 41)});
    ASSERT_TRUE(Load()->result);
    auto save = std::make_shared<SaveData>();
    save->nickName = "Ann";
    save->episodeId = "e2";
    save->chapterId = "c5";
    save->variables = {{"x", "2"}};
    for (const char* expected : {"42", "43"}) {
        auto outcome = std::make_shared<Outcome<SavePtr>>();
        Client().SaveGameProgress(save, Finished(outcome), Failed(outcome));
        ASSERT_TRUE(Wait(outcome));
        // This compares pointers: the callback receives the very save that was passed in.
        EXPECT_EQ(outcome->result, save);
        const nlohmann::json upload = LastElement("050004");
        EXPECT_EQ(upload["command_id"], expected);
        // story_id and chapter_id are the position of c5, counted from 1. episode_id is the
        // server's own id for the second episode.
        EXPECT_EQ(upload["story_id"], "2");
        EXPECT_EQ(upload["chapter_id"], "3");
        EXPECT_EQ(upload["episode_id"], "102");
        EXPECT_EQ(upload["data"], save->ToJson());
        EXPECT_EQ(LastElement("050015")["nickname"], "Ann");
    }
    // A failed upload has used its number too.
    server_.SetFault("050004", Fault(std::nullopt, 500, 7));
    auto failed = std::make_shared<Outcome<SavePtr>>();
    Client().SaveGameProgress(save, Finished(failed), Failed(failed));
    ASSERT_TRUE(RunUntil([&] { return failed->Done(); }));
    EXPECT_TRUE(failed->failure);
    EXPECT_EQ(Client().saveRevision, 44);
}

TEST_F(DramaClientProgressTest, ResettingDeletesTheServerSaveAndStartsOver) {
    auto save = std::make_shared<SaveData>();
    save->nickName = "Ann";
    save->episodeId = "e2";
    save->chapterId = "c4";
    save->variables = {{"x", "1"}};
    auto outcome = std::make_shared<Outcome<SavePtr>>();
    Client().ResetGameProgress(save, Finished(outcome), Failed(outcome));
    ASSERT_TRUE(Wait(outcome));
    ASSERT_TRUE(outcome->result && *outcome->result);
    // Only the nickname is carried over. Position, command and variables are those of a new start.
    const SaveData& fresh = **outcome->result;
    EXPECT_EQ(fresh.nickName, "Ann");
    EXPECT_EQ(fresh.episodeId, "e1");
    EXPECT_EQ(fresh.chapterId, "c1");
    EXPECT_TRUE(fresh.variables.empty() && fresh.commandId.empty());
    const nlohmann::json removal = LastElement("050006");
    // The removal names the episode of the save passed in, since c4 lies in 102, and not the first
    // episode where the fresh save begins.
    EXPECT_EQ(removal["episode_id"], "102");
    EXPECT_EQ(removal["save_slot"], "1");
}

TEST_F(DramaClientProgressTest, ProductsComeWithTheLoadAndAMissingListIsNotNoProducts) {
    // Without a load there is no list yet, which is a failure and not an empty list. The outcome
    // is checked without a Wait, so the callback has to run before GetLocalProducts returns.
    auto products = std::make_shared<Outcome<std::vector<LocalProduct>>>();
    Client().GetLocalProducts(Finished(products), Failed(products));
    EXPECT_EQ(products->failure, "Unable to get local products");

    // The second value of a row is the key, the sixth the chapter id, and the last three are the
    // remaining values compared below: gown ends in 30, 0, 0 and key in 0, 1, 1.
    Reply("080001", R"([[1,"gown",0,7,101,2,30,0,0],[2,"key",0,7,101,2,0,1,1]])");
    ASSERT_TRUE(Load()->result);
    // The first outcome already holds a failure, so the second call gets a new one.
    products = std::make_shared<Outcome<std::vector<LocalProduct>>>();
    Client().GetLocalProducts(Finished(products), Failed(products));
    ASSERT_TRUE(products->result);
    EXPECT_EQ(*products->result, (std::vector<LocalProduct>{{"gown", 30, 0, 0}, {"key", 0, 1, 1}}));
    ASSERT_TRUE(Client().localProducts);
    EXPECT_EQ((*Client().localProducts)[1].chapterId, 2);

    // A reply without the list keeps the products; an empty list is no products.
    server_.SetHandler("080001",
                       [](const msgpack::object&) { return std::optional<Quillane::Server::PackedValue>(); });
    ASSERT_TRUE(Load()->result);
    ASSERT_TRUE(Client().localProducts);
    EXPECT_EQ(Client().localProducts->size(), 2u);
    Reply("080001", "[]");
    ASSERT_TRUE(Load()->result);
    ASSERT_TRUE(Client().localProducts);
    EXPECT_TRUE(Client().localProducts->empty());
}

// Keeps the arguments of SetContext in call order, so a test can count the calls and compare them
// afterwards. The other overrides only satisfy the interface.
class RecordingQueue : public IAnalyticsQueue {
public:
    bool HasData() override { return false; }
    std::string GetPayload() override { return {}; }
    void Remove(const std::optional<std::set<std::string>>&) override {}
    void Disable() override {}
    void SetContext(std::int32_t episode, std::int32_t chapter, std::optional<Metrics> metrics) override {
        contexts.push_back({episode, chapter, std::move(metrics)});
    }
    struct Context {
        std::int32_t episode;
        std::int32_t chapter;
        // Stays optional so that a chapter without metrics can be told from one with an empty map.
        std::optional<Metrics> metrics;
    };
    std::vector<Context> contexts;
};

TEST_F(DramaClientProgressTest, TheAnalyticsContextIsTheChaptersNumbersAndMetrics) {
    RecordingQueue queue;
    Client().SetAnalytics(&queue);
    Client().dramaData->choiceMetrics["c5"] = {{"kind", "romance"}};
    SaveData save;
    save.chapterId = "c5";
    Client().UpdateAnalyticsContext(&save);
    save.chapterId = "c2";
    Client().UpdateAnalyticsContext(&save);
    save.chapterId = "gone";
    Client().UpdateAnalyticsContext(&save);
    Client().UpdateAnalyticsContext(nullptr);
    // Four updates give three contexts: a null save is passed over, while an unknown chapter is
    // still reported, with episode 0.
    ASSERT_EQ(queue.contexts.size(), 3u);
    EXPECT_EQ(queue.contexts[0].episode, 2);
    EXPECT_EQ(queue.contexts[0].chapter, 3);
    EXPECT_EQ(queue.contexts[0].metrics, (IAnalyticsQueue::Metrics{{"kind", "romance"}}));
    EXPECT_EQ(queue.contexts[1].chapter, 2);
    // c2 has no entry in choiceMetrics, so no metrics are sent, and those of c5 do not linger.
    EXPECT_FALSE(queue.contexts[1].metrics);
    EXPECT_EQ(queue.contexts[2].episode, 0);
    // The queue is a local of this test, so the client must let go of it before the body ends.
    Client().SetAnalytics(nullptr);
}

TEST_F(DramaClientProgressTest, ChapterLookups) {
    struct Row {
        const char* id;
        std::pair<std::int32_t, std::int32_t> index;
        std::pair<std::int32_t, std::int32_t> numbers;
        std::int32_t episodeId;
    };
    // An index counts from 0 and the numbers from 1, so c6 is {1, 3} and {2, 4}. An unknown or
    // empty id gives {-1, -1}, which is {0, 0} as numbers, and 0 as the episode id.
    const std::vector<Row> rows = {
        {"c1", {0, 0}, {1, 1}, 101}, {"c2", {0, 1}, {1, 2}, 101},   {"c3", {1, 0}, {2, 1}, 102},
        {"c6", {1, 3}, {2, 4}, 102}, {"gone", {-1, -1}, {0, 0}, 0}, {"", {-1, -1}, {0, 0}, 0},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Client().FindChapterIndex(row.id), row.index) << row.id;
        EXPECT_EQ(Client().GetChapterNumbers(row.id), row.numbers) << row.id;
        EXPECT_EQ(Client().GetEpisodeId(row.id), row.episodeId) << row.id;
    }
    // One episode record only: the second episode has no server id.
    Client().episodeRecords->pop_back();
    // c3 is still in the story, so 0 can also mean that the episode has no record, not only that
    // the chapter is unknown.
    EXPECT_EQ(Client().GetEpisodeId("c3"), 0);
    // The drama is removed before the data that holds it, so the lookups meet both missing levels
    // and still answer "not found".
    Client().dramaData->drama.reset();
    EXPECT_EQ(Client().FindChapterIndex("c1"), (std::pair<std::int32_t, std::int32_t>{-1, -1}));
    Client().dramaData.reset();
    EXPECT_EQ(Client().GetChapterNumbers("c1"), (std::pair<std::int32_t, std::int32_t>{0, 0}));
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
