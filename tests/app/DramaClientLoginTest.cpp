/*
 * Drives whole logins against a published drama and checks the values handed to the callback, the
 * files kept in the store and the requests made. Data is chained by hashes: the drama record names
 * the manifest's hash, and the manifest names the story file's hash, which the asset list turns
 * into an address. Login parts answer without a value until a test scripts them, so each test
 * shows the effect of the parts it sets. Tests of a restart point client_ at a new component over
 * the same store, which leaves the files as the only memory.
 */
#include "app/CrashReportMetadata.h"
#include "host/CrashReporter.h"
#include "net/DeviceIdentity.h"
#include "resources/binary/BinarySerializer.h"
#include "tests/app/DramaClientFixture.h"
#include "tools/server/ServerCore.h"

#include <gmock/gmock.h>

namespace Quillane::Player::DramaApp::Testing {
namespace {

using LoginResult = std::shared_ptr<Drama::DramaData>;

// Bundles the four arguments of the login callback, since Outcome holds a single value.
struct LoginOutcome {
    LoginResult drama;
    GameConstants constants;
    LoginRewards rewards;
    PlayerStatus status;
};

// Logs in to a drama published on the fixture's storage: its story file, its manifest and
// the login parts a test does not replace.
class DramaClientLoginTest : public DramaClientTest {
public:
    DramaClientLoginTest() {
        for (const char* code :
             {"010001", "010004", "010006", "013003", "060001", "060002", "010005", "010007"})
            server_.SetHandler(
                code, [](const msgpack::object&) { return std::optional<Quillane::Server::PackedValue>(); });
        // The status names its language by number, and this list turns it into a code: "lang":2
        // becomes "fr".
        Reply("070001", R"([{"id":1,"title":"en","version":"3"},{"id":2,"title":"fr","version":"1"}])");
        ServeAssetList();
        // With a language set and the package already current, Login goes straight to the login
        // batch without selecting a language first.
        Client().languageCode = "en";
        Client().currentPackage = kPackage;
    }

    // Publishes the story with a manifest listing it and the given extra XML of the
    // manifest's first episode; returns the manifest's hash. The drama record names it.
    std::string Publish(const std::shared_ptr<Drama::DramaData>& story, const std::string& chaptersXml = "",
                        int sex = 1) {
        const auto bytes = BinarySerializer::Serialize(*story);
        // The story is stored first because its hash goes into the manifest, whose hash in turn
        // goes into the drama record. A changed story therefore changes the manifest hash too,
        // which is what makes a client fetch again.
        const std::string storyHash = PutStorage("drama.tbsd", *bytes);
        return PublishManifest(R"(<manifest data="drama.tbsd"><episodes><episode><assets>)"
                               R"(<asset hash=")" +
                                   storyHash + R"(" path="drama.tbsd"/></assets><chapters>)" + chaptersXml +
                                   "</chapters></episode></episodes></manifest>",
                               sex);
    }
    std::string PublishManifest(const std::string& xml, int sex = 1) {
        // The same file name is used each time, so publishing again replaces the manifest at an
        // unchanged address.
        const std::string hash = PutStorage("manifest.xml", xml);
        DramaRecordReply(hash, sex);
        return hash;
    }
    // Sets only what the server says about the manifest, so a test can name a hash that no stored
    // file has. The two episode records are fixed and do not follow the story's episode count.
    void DramaRecordReply(const std::string& hash, int sex = 1) {
        Reply("020001", R"({"drama_id":7,"serial":3,"sex":)" + std::to_string(sex) +
                            R"(,"episode_list":[{"episode_id":101},{"episode_id":102}],)"
                            R"("manifest_list":[{"drama_id":7,"url":")" +
                            server_.StorageUrl("manifest.xml") + R"(","hash":")" + hash + R"("}]})");
    }

    std::shared_ptr<Outcome<LoginOutcome>> Login(std::string package = kPackage) {
        auto outcome = std::make_shared<Outcome<LoginOutcome>>();
        Client().Login(
            "reader-1", std::move(package), std::nullopt,
            [outcome](LoginResult drama, const GameConstants& constants, const LoginRewards& rewards,
                      const PlayerStatus& status) {
                ++outcome->calls;
                // The constants, rewards and status arrive by reference and are copied, because
                // the test reads them after the callback has returned.
                outcome->result = LoginOutcome{std::move(drama), constants, rewards, status};
            },
            Failed(outcome));
        Wait(outcome);
        return outcome;
    }
};

TEST_F(DramaClientLoginTest, WithoutALanguageNothingIsSent) {
    Client().languageCode.clear();
    const auto outcome = Login();
    EXPECT_EQ(outcome->failure, "Language not set before login");
    // The language is checked before any request, so not even a partial login reaches the server.
    EXPECT_TRUE(ApiBatches().empty());
}

TEST_F(DramaClientLoginTest, ALoginFetchesTheStoryAndKeepsWhatTheServerSaid) {
    Publish(Story({{"c1", "c2"}, {"c3"}}));
    Reply("010001", R"({"bonus":{"ticket":1,"ruby":5}})");
    Reply("010007", R"({"bonus":3,"deeplink":"tj"})");
    Reply("013003", R"({"game":"slot","badge":true,"is_available":false,"available_at":1700000000})");
    Reply("050001", R"({"point":4,"ticket":2,"ruby":30,"lang":2,"free_ticket_time_stamp":11,)"
                    R"("video_bonus_time_stamp":12,"identifier":"user-9"})");
    const auto outcome = Login();
    ASSERT_TRUE(outcome->result) << outcome->failure.value_or("");
    EXPECT_EQ(outcome->calls, 1);
    const LoginOutcome& login = *outcome->result;
    ASSERT_TRUE(login.drama);
    ASSERT_EQ(login.drama->episodes.size(), 2u);
    EXPECT_EQ(login.drama->episodes[1]->chapters[0]->id, "c3");
    // The language is the code for "lang":2 from the list, not the number itself.
    EXPECT_EQ(login.status, (PlayerStatus{"user-9", "fr", 4, 2, 30, 11, 12}));
    // Three replies are merged here: ticket 1 and ruby 5 from 010001, bonus 3 and "tj" from
    // 010007, and the rest from 013003, whose badge true becomes 1.
    EXPECT_EQ(login.rewards, (LoginRewards{1, 5, 3, "tj", "slot", 1, false, 1700000000}));
    // 010006 answered without a value, so the constants stay at their defaults.
    EXPECT_EQ(login.constants, GameConstants{});
    EXPECT_EQ(Client().userId, "user-9");
    EXPECT_EQ(Host::CrashReporter::UserMetadata()["userID"], "user-9");
    EXPECT_EQ(Client().dramaId, 7);
    EXPECT_EQ(Client().dramaSerial, 3);
    ASSERT_TRUE(Client().episodeRecords);
    EXPECT_EQ(Client().episodeRecords->size(), 2u);
    // The login batch alone, then the resource list of the story file.
    EXPECT_EQ(ApiCodes().size(), 2u);
    EXPECT_EQ(ApiCodes()[1], std::vector<std::string>{"020002"});
    // One fetch for the manifest and one for the story file.
    EXPECT_EQ(StorageGets(), 2u);
    EXPECT_TRUE(store_.Read("drama.dat"));
}

TEST_F(DramaClientLoginTest, AKeptStoryWithTheSameHashIsUsedWithoutFetching) {
    Publish(Story({{"c1"}}));
    // This login writes drama.dat, which the second client finds below.
    ASSERT_TRUE(Login()->result);
    server_.ClearRequests();
    // A second client of the same install, as at the next start.
    DramaClient::Settings settings;
    settings.server.apiUrl = server_.ApiUrl();
    settings.server.oauthUrl = server_.OauthUrl();
    settings.server.clientSecret = "loopback-client-secret";
    settings.appPackage = kPackage;
    // From here Client() and Login use the new component, which shares the store but has nothing
    // in memory.
    client_ = &host_.CreateObject("second").AddComponent<DramaClient>(settings, store_);
    Client().languageCode = "en";
    Client().currentPackage = kPackage;
    const auto again = Login();
    ASSERT_TRUE(again->result);
    EXPECT_EQ(again->result->drama->episodes[0]->chapters[0]->id, "c1");
    // Not even the manifest is fetched: its hash in the drama record already matches that of the
    // kept story.
    EXPECT_EQ(StorageGets(), 0u);
    EXPECT_EQ(ApiCodes().size(), 1u);

    // Another manifest hash fetches everything again and rewrites the file.
    Publish(Story({{"d1"}, {"d2"}}));
    server_.ClearRequests();
    const auto changed = Login();
    ASSERT_TRUE(changed->result);
    EXPECT_EQ(changed->result->drama->episodes.size(), 2u);
    EXPECT_EQ(StorageGets(), 2u);
    TypeRegistry registry;
    // The kept file nests the story, its episodes and their chapters, so all four types are
    // registered before reading.
    registry.Add<DramaClient::DramaData>();
    registry.Add<Drama::DramaData>();
    registry.Add<Drama::DramaData::Episode>();
    registry.Add<Drama::DramaData::Chapter>();
    const auto kept =
        BinarySerializer::Deserialize<DramaClient::DramaData>(*store_.Read("drama.dat"), registry);
    ASSERT_TRUE(kept && kept->drama);
    // The first story had a single episode, so finding "d2" shows that the file was replaced.
    EXPECT_EQ(kept->drama->episodes[1]->chapters[0]->id, "d2");
}

TEST_F(DramaClientLoginTest, StoryDataFailuresHaveTheirTexts) {
    // The arrange step only changes what the server offers; the login that follows is the same for
    // each row.
    struct Row {
        const char* name;
        std::function<void(DramaClientLoginTest&)> arrange;
        const char* text;
    };
    // The order counts: the first row needs a storage without manifest.xml, and the second row is
    // the first to write one.
    const std::vector<Row> rows = {
        {"manifest missing",
         [](DramaClientLoginTest& t) { t.DramaRecordReply("0123456789abcdef0123456789abcdef"); },
         "CDN_ERROR"},
        {"manifest empty", [](DramaClientLoginTest& t) { t.PublishManifest(""); }, "CDN_ERROR"},
        {"manifest no XML", [](DramaClientLoginTest& t) { t.PublishManifest("<manifest"); },
         "Unable to parse manifest"},
        {"story not listed",
         [](DramaClientLoginTest& t) {
             // The manifest names its data file but lists no asset for it, so there is no hash to
             // ask the server for.
             t.PublishManifest(R"(<manifest data="drama.tbsd"><episodes/></manifest>)");
         },
         "CDN_ERROR"},
        {"story no record",
         [](DramaClientLoginTest& t) {
             // The hash is that of the stored bytes, so the file is listed and fetched, and only
             // reading it as a story fails.
             const std::string hash = t.PutStorage("drama.tbsd", std::string("not a story file"));
             t.PublishManifest(R"(<manifest data="drama.tbsd"><episodes><episode><assets><asset hash=")" +
                               hash + R"(" path="drama.tbsd"/></assets></episode></episodes></manifest>)");
         },
         "Unable to parse drama data"},
        {"no manifest list",
         [](DramaClientLoginTest& t) { t.Reply("020001", R"({"drama_id":7,"episode_list":[]})"); },
         "CDN_ERROR"},
        {"no drama record", [](DramaClientLoginTest& t) { t.Reply("020001", "null"); }, "CDN_ERROR"},
    };
    for (const Row& row : rows) {
        row.arrange(*this);
        const auto outcome = Login();
        // Wait runs a few frames past the first call, so a second report of the same failure would
        // be counted here.
        EXPECT_EQ(outcome->calls, 1) << row.name;
        EXPECT_EQ(outcome->failure, row.text) << row.name;
        // No failure may leave a kept story, which would also let a later row succeed without
        // fetching.
        EXPECT_FALSE(store_.Read("drama.dat")) << row.name;
    }
}

TEST_F(DramaClientLoginTest, TheConstantsVersionComesFromConstDat) {
    Publish(Story({{"c1"}}));
    ASSERT_TRUE(Login()->result);
    // Without a const.dat the client sends version "0".
    EXPECT_EQ(LastElement("010006")["version"], "0");

    // The values arrive as text. "2.5" is read as a number, while "x" is not one and leaves the
    // name size at 10.
    Reply("010006", R"({"constants_version":"7","app_open_timeout":"2.5","max_name_size":"x"})");
    const auto second = Login();
    ASSERT_TRUE(second->result);
    EXPECT_FLOAT_EQ(second->result->constants.appOpenTimeout, 2.5f);
    EXPECT_EQ(second->result->constants.maxNameSize, 10);
    EXPECT_TRUE(store_.Read("const.dat"));

    // A new client reads the file; a reply without the part keeps the stored constants.
    server_.SetHandler("010006",
                       [](const msgpack::object&) { return std::optional<Quillane::Server::PackedValue>(); });
    DramaClient::Settings settings;
    settings.server.apiUrl = server_.ApiUrl();
    settings.server.oauthUrl = server_.OauthUrl();
    settings.server.clientSecret = "loopback-client-secret";
    settings.appPackage = kPackage;
    client_ = &host_.CreateObject("second").AddComponent<DramaClient>(settings, store_);
    Client().languageCode = "en";
    Client().currentPackage = kPackage;
    const auto third = Login();
    ASSERT_TRUE(third->result);
    // This client has received no constants itself, so the "7" it sends comes from the file.
    EXPECT_EQ(LastElement("010006")["version"], "7");
    EXPECT_FLOAT_EQ(third->result->constants.appOpenTimeout, 2.5f);

    // Constants without a version replace those in memory but not the file.
    Reply("010006", R"({"app_open_timeout":"4"})");
    const auto fourth = Login();
    ASSERT_TRUE(fourth->result);
    EXPECT_FLOAT_EQ(fourth->result->constants.appOpenTimeout, 4.0f);
    // The reply replaced the set as a whole, so the version held before is gone from memory.
    EXPECT_EQ(Client().constants.Find("constants_version"), nullptr);
    server_.SetHandler("010006",
                       [](const msgpack::object&) { return std::optional<Quillane::Server::PackedValue>(); });
    client_ = &host_.CreateObject("third").AddComponent<DramaClient>(settings, store_);
    Client().languageCode = "en";
    Client().currentPackage = kPackage;
    ASSERT_TRUE(Login()->result);
    // A third client still sends "7", which shows that the reply without a version did not
    // overwrite const.dat.
    EXPECT_EQ(LastElement("010006")["version"], "7");
}

TEST_F(DramaClientLoginTest, RewardsWithoutTheirPartsAreZeroAndTheDefaultNetwork) {
    Publish(Story({{"c1"}}));
    // No listed language has id 9, so the status language comes out empty rather than failing the
    // login.
    Reply("050001", R"({"lang":9})");
    const auto outcome = Login();
    ASSERT_TRUE(outcome->result);
    EXPECT_EQ(outcome->result->rewards, (LoginRewards{0, 0, 0, "ua", "", 0, false, 0}));
    EXPECT_EQ(outcome->result->status.language, "");
    // A nil network falls back to "ua" just as an absent part does, while the bonus in the same
    // reply is still taken.
    Reply("010007", R"({"bonus":2,"deeplink":null})");
    const auto nilNetwork = Login();
    ASSERT_TRUE(nilNetwork->result);
    EXPECT_EQ(nilNetwork->result->rewards.adNetwork, "ua");
    EXPECT_EQ(nilNetwork->result->rewards.adBonus, 2);
}

TEST_F(DramaClientLoginTest, ANewPackageSelectsTheLanguageBeforeTheLogin) {
    Publish(Story({{"c1"}}));
    // The only listed language has id 2 and the code the fixture already chose, so the selection
    // has something to find.
    Client().languages = std::vector<std::optional<LanguageInfo>>{LanguageInfo{2, "en", "1", {}}};
    Client().currentPackage = "com.example.other";
    const auto outcome = Login();
    ASSERT_TRUE(outcome->result) << outcome->failure.value_or("");
    const auto codes = ApiCodes();
    ASSERT_GE(codes.size(), 2u);
    // The selection is a batch of its own and comes before the login batch, which starts with
    // 010001.
    EXPECT_EQ(codes[0], (std::vector<std::string>{"050007", "050001"}));
    EXPECT_EQ(codes[1].front(), "010001");
    EXPECT_EQ(Client().currentPackage, kPackage);

    server_.ClearRequests();
    ASSERT_TRUE(Login()->result);
    // The first login made the package current, so the second one opens with the login batch and
    // selects nothing.
    EXPECT_EQ(ApiCodes().front().front(), "010001");
}

TEST_F(DramaClientLoginTest, TheDefaultNameFollowsThePackageAndTheAudience) {
    struct Row {
        const char* package;
        int sex;
        bool table;
        const char* name;
    };
    // For the fixture's package, sex 2 gives the male name while 0 and 1 give the female one.
    // "yaoi.story" gives the male name for both 1 and 3. Without a text table the name is empty.
    const std::vector<Row> rows = {
        {kPackage, 1, true, "Mia"},     {kPackage, 2, true, "Leo"}, {"yaoi.story", 1, true, "Leo"},
        {"yaoi.story", 3, true, "Leo"}, {kPackage, 0, true, "Mia"}, {kPackage, 2, false, ""},
    };
    for (const Row& row : rows) {
        // The story is the same in each row, so its manifest hash is too, and a kept drama.dat
        // would match. Deleting it keeps a row from reading the story left by the one before.
        store_.Delete("drama.dat");
        Publish(Story({{"c1"}}), "", row.sex);
        if (row.table) {
            Client().textTable = std::make_shared<DramaClient::I18NData>();
            // Both names are present, so the result shows which key was looked up.
            Client().textTable->data = {{"DEFAULT_MALE_NAME", "Leo"}, {"DEFAULT_FEMALE_NAME", "Mia"}};
        } else {
            Client().textTable.reset();
        }
        // Package and languages are set to match the row, so changing the package between rows
        // causes no language selection.
        Client().currentPackage = row.package;
        Client().languages = std::vector<std::optional<LanguageInfo>>{LanguageInfo{1, "en", "3", {}}};
        const auto outcome = Login(row.package);
        ASSERT_TRUE(outcome->result) << row.package << " " << outcome->failure.value_or("");
        EXPECT_EQ(outcome->result->drama->defaultPlayerName, row.name) << row.package << " sex " << row.sex;
    }
}

TEST_F(DramaClientLoginTest, ChoiceMetricsPairWithTheStoryByPosition) {
    // The first two entries line up with c1 and c2 of the story; the third has no chapter at its
    // position and is dropped.
    const std::string metrics = R"(<chapter path="c1.chapter"><metrics><m k="a" v="1"/><m k="a" v="2"/>)"
                                R"(<m k="b" v="3"/></metrics></chapter>)"
                                R"(<chapter path="c2.chapter"/>)"
                                R"(<chapter path="c9.chapter"><metrics><m k="z" v="9"/></metrics></chapter>)";
    Publish(Story({{"c1", "c2"}}), metrics);
    ASSERT_TRUE(Login()->result);
    const auto& choiceMetrics = Client().dramaData->choiceMetrics;
    // c2 has no metrics and gets no entry, which leaves c1 alone. Its key "a" occurs twice, and
    // the later value "2" wins.
    ASSERT_EQ(choiceMetrics.size(), 1u);
    EXPECT_EQ(*choiceMetrics.Find("c1"), (DramaClient::TextMap{{"a", "2"}, {"b", "3"}}));
}

TEST_F(DramaClientLoginTest, StatusThreeRunsTheHandlerAndNoCallback) {
    int updates = 0;
    Client().SetUpdateRequiredHandler([&] { ++updates; });
    // The fault sets the status header to 3 and no HTTP error, and it stays on because times keeps
    // its default of -1.
    server_.SetFault("010001", Fault(3, 0));
    // The Login helper would wait for a callback that does not come and run into the time limit,
    // so the test waits for the handler instead.
    auto outcome = std::make_shared<Outcome<LoginOutcome>>();
    Client().Login(
        "reader-1", kPackage, std::nullopt,
        [outcome](LoginResult, const GameConstants&, const LoginRewards&, const PlayerStatus&) {
            ++outcome->calls;
        },
        Failed(outcome));
    ASSERT_TRUE(RunUntil([&] { return updates > 0; }));
    // The extra frames give a second handler run or a late callback the chance to show up before
    // the counts are checked.
    host_.RunFrames(10);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(outcome->calls, 0);
}

TEST_F(DramaClientLoginTest, TheApiClientIsKeptPerPackageWithItsHandlers) {
    int maintenance = 0;
    // The handler is set before either API client exists, yet it must also reach the one made for
    // the other package.
    Client().SetMaintenanceHandler([&] { ++maintenance; });
    DramaApiClient& first = Client().GetApiClient(kPackage);
    EXPECT_EQ(&Client().GetApiClient(kPackage), &first);
    DramaApiClient& other = Client().GetApiClient("com.example.other");
    // The other package has its own user name; status 100 still reaches the handler.
    Reply("050001", R"({"point":1})");
    server_.SetFault("050001", Fault(100, 0));
    auto outcome = std::make_shared<Outcome<PlayerStatus>>();
    // The current package decides which API client the status request goes through.
    Client().currentPackage = "com.example.other";
    Client().GetUserStatus(Finished(outcome), Failed(outcome));
    ASSERT_TRUE(RunUntil([&] { return maintenance > 0; }));
    // As with status 3, the handler takes the place of both callbacks.
    EXPECT_EQ(outcome->calls, 0);
    (void)other;
    EXPECT_TRUE(server_.IsRegistered(DeviceIdentity::GetOrCreateDebugUUID("com.example.other")));
    // Creating the API client for the fixture's own package sent nothing, so its identity is still
    // unknown to the server; only the other package's identity was registered by the request
    // above.
    EXPECT_FALSE(server_.IsRegistered(DeviceIdentity::GetOrCreateUuid()));
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
