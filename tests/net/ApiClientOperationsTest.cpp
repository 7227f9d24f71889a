/*
 * Checks each client operation against one table, using a scripted transport in place of a
 * network. The table gives the call, the sub-request codes, the extra headers and the resend rule,
 * and two tests walk through it: one for the content of the post, one for the number of attempts.
 * The fixture's api function decides how a post is answered: no value holds it, a reply completes
 * it, and a network failure starts the retry logic. Posts accumulate over a test, so the loops
 * note the count before a send and look only at what came after. The remaining tests cover
 * parameter text, missing header values and the app type.
 */
#include "tests/net/ApiClientFixture.h"

#include <gmock/gmock.h>

#include <array>
#include <limits>
#include <map>

namespace Quillane::Player::DramaApp::Testing {
namespace {

using Headers = std::vector<std::pair<std::string, std::string>>;
using Outcome = std::shared_ptr<CallOutcome>;
using C = ApiClientTest;

// One endpoint: how to call it, the codes of its batch, its "X-" headers and whether a post
// that may have reached the server is sent again.
struct Operation {
    // Shown by SCOPED_TRACE when a row fails, and used by the resend test to recognize the one row
    // that has no failure callback.
    const char* name;
    std::function<void(DramaApiClient&, const Outcome&)> send;
    // Compared as a sequence, so the order of the sub-requests in the batch is part of the
    // expectation.
    std::vector<std::string> codes;
    // Holds only the headers starting with "X-", again in the order sent. Content-Type and
    // Authorization are the same for the whole table and are checked in the loop.
    Headers headers;
    // Applies to a failure after which the post may have arrived. A post that never left is sent
    // again even for a row with false here.
    bool resent;
};

// No extra headers at all: an unexpected "X-" header on such a row fails the comparison.
const Headers kPlain{};
const Headers kIgnore{{"X-ignoreError", "1"}};
const Headers kReport{{"X-ignoreError", "1"}, {"X-report", "1"}};

// A position whose main numbers differ, so that swapped fields show up. The chapter bonus, for
// example, must send drama 7, episode 3, chapter 4 and command 19 from it.
PlayPosition Position() {
    return {7, 3, 2, 4, 19, 1, std::string(R"({"nickName":"Ann"})")};
}

// A new operation of the client needs a row here to be covered by both table tests. The arguments
// matter little to them, except where one reappears in the expected headers, as the package name
// does.
std::vector<Operation> Operations() {
    return {
        {"SendStartup",
         [](DramaApiClient& c, const Outcome& o) {
             // The device name, country and campaign come back as headers, not as parameters of a
             // sub-request. The analytics code 011002 is absent because the tests using this table
             // switch pending analytics off.
             c.SendStartup("reader-1", C::kPackage, "campaign", "0", "Pixel 7", "US",
                           C::Succeeded<StartupResponse>(o), C::Failed(o));
         },
         {"010001", "020001", "010004", "010006", "050001", "013003", "070001", "060001", "060002", "010005",
          "010007"},
         {{"X-versionCheck", "1"},
          {"X-appVersion", C::kVersion},
          {"X-osType", "2"},
          {"X-countryCode", "US"},
          {"X-deviceName", "Pixel 7"},
          {"X-referrer", "campaign"},
          {"X-appType", "1"},
          {"X-packagename", C::kPackage}},
         true},
        {"SendUserStatus",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendUserStatus(C::Succeeded<UserStatusResponse>(o), C::Failed(o));
         },
         {"050001"},
         kPlain,
         true},
        {"SendDramaStart",
         [](DramaApiClient& c, const Outcome& o) {
             // The referrer is expected although it is empty: this call sends the header with no
             // text and does not leave it out.
             c.SendDramaStart(7, 3, 4, 1, C::Succeeded<DramaStartResponse>(o), C::Failed(o));
         },
         {"050008", "050001", "080001", "050005", "050014"},
         {{"X-appVersion", C::kVersion}, {"X-osType", "2"}, {"X-referrer", ""}, {"X-versionCheck", "1"}},
         true},
        {"SendSaveSlot",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendSaveSlot(7, 3, 4, 1, C::Succeeded<SaveSlotResponse>(o), C::Failed(o));
         },
         {"050009", "050001", "050005", "050014"},
         kPlain,
         true},
        {"SendSaveLoad",
         [](DramaApiClient& c, const Outcome& o) {
             // Begins with the same code as the drama start, but without 080001 and without the
             // referrer header. The first code alone therefore does not identify an operation.
             c.SendSaveLoad(7, 3, 4, 1, C::Succeeded<SaveLoadResponse>(o), C::Failed(o));
         },
         {"050008", "050001", "050005", "050014"},
         {{"X-appVersion", C::kVersion}, {"X-osType", "2"}, {"X-versionCheck", "1"}},
         true},
        {"SendSaveDelete",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendSaveDelete(7, 3, 1, C::Succeeded<SaveDeleteResponse>(o), C::Failed(o));
         },
         {"050006"},
         kPlain,
         true},
        {"SendSaveSync",
         [](DramaApiClient& c, const Outcome& o) {
             // Saving the same position twice is allowed, so this batch may be resent, and it
             // carries the header that marks its errors as ignorable.
             c.SendSaveSync(Position(), "Ann", 1.0f, 1.0f, C::Succeeded<SaveSyncResponse>(o), C::Failed(o));
         },
         {"050004", "050015", "011006"},
         kIgnore,
         true},
        {"SendChapterBonus",
         [](DramaApiClient& c, const Outcome& o) {
             // Contains 050004, which SendSaveSync may repeat, yet this batch is posted once. The
             // rule belongs to the whole operation: one part that must not run twice stops the
             // resend of everything sent with it.
             c.SendChapterBonus(Position(), C::Succeeded<ChapterBonusResponse>(o), C::Failed(o));
         },
         {"050017", "050004", "050001"},
         kPlain,
         false},
        {"SendBuyProduct",
         [](DramaApiClient& c, const Outcome& o) {
             // A purchase that may have reached the server must not be posted again, or the reader
             // could be charged twice. The exchange and asset calls below follow the same rule.
             c.SendBuyProduct("gown", 1, 7, 3, 4, C::Succeeded<BuyProductResponse>(o), C::Failed(o));
         },
         {"080002", "080001", "050001"},
         kPlain,
         false},
        {"SendExchangeAsset",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendExchangeAsset(5, 2, AssetGroup::Points, 100, C::Succeeded<ExchangeAssetResponse>(o),
                                 C::Failed(o));
         },
         {"060004", "050001"},
         kPlain,
         false},
        {"SendUseAsset",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendUseAsset(5, 1, C::Succeeded<UseAssetResponse>(o), C::Failed(o));
         },
         {"012003", "050001"},
         kPlain,
         false},
        {"SendMinigamePlay",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendMinigamePlay(C::Succeeded<MinigamePlayResponse>(o), C::Failed(o));
         },
         {"013001", "050001"},
         kPlain,
         false},
        {"SendApi013002",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendApi013002(C::Succeeded<Api013002Response>(o), C::Failed(o));
         },
         {"013002", "050001"},
         kPlain,
         false},
        {"SendApi050011",
         [](DramaApiClient& c, const Outcome& o) {
             // May be resent, unlike SendApi050018 below, although both have the same shape and
             // refresh 050001. The flag cannot be derived from the batch and has to be stated per
             // row.
             c.SendApi050011(C::Succeeded<Api050011Response>(o), C::Failed(o));
         },
         {"050011", "050001"},
         kPlain,
         true},
        {"SendApi050018",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendApi050018(C::Succeeded<Api050018Response>(o), C::Failed(o));
         },
         {"050018", "050001"},
         kPlain,
         false},
        {"SendApi012001",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendApi012001(C::Succeeded<Api012001Response>(o), C::Failed(o));
         },
         {"012001"},
         kPlain,
         true},
        {"SendApi012002",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendApi012002(C::Succeeded<Api012002Response>(o), C::Failed(o));
         },
         {"012002", "050001"},
         kPlain,
         true},
        {"SendApi012004",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendApi012004(C::Succeeded<Api012004Response>(o), C::Failed(o));
         },
         {"012004"},
         kPlain,
         true},
        {"SendShopProduct",
         [](DramaApiClient& c, const Outcome& o) {
             // Posted once, while the list call below may repeat. The similar names do not imply
             // the same resend rule.
             c.SendShopProduct(12, C::Succeeded<ShopProductResponse>(o), C::Failed(o));
         },
         {"060003", "050001"},
         kPlain,
         false},
        {"SendShopList",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendShopList(C::Succeeded<ShopListResponse>(o), C::Failed(o));
         },
         {"060001", "060002"},
         kPlain,
         true},
        {"SendStoreUrl",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendStoreUrl(C::kPackage, C::Succeeded<StoreUrlResponse>(o), C::Failed(o));
         },
         {"010003"},
         kPlain,
         true},
        {"SendLanguages",
         [](DramaApiClient& c, const Outcome& o) {
             // Uses a package other than the client's own, so the expected header proves that the
             // argument is sent and not the package given at construction.
             c.SendLanguages("com.other.story", C::Succeeded<LanguagesResponse>(o), C::Failed(o));
         },
         {"070001"},
         {{"X-versionCheck", "1"}, {"X-appType", "1"}, {"X-packagename", "com.other.story"}},
         true},
        {"SendSetLanguage",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendSetLanguage(12, C::Succeeded<SetLanguageResponse>(o), C::Failed(o));
         },
         {"050007", "050001"},
         {{"X-appType", "1"}},
         true},
        {"SendTranslations",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendTranslations(12, C::Succeeded<TranslationsResponse>(o), C::Failed(o));
         },
         {"070002"},
         kPlain,
         true},
        {"SendAssetList",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendAssetList(7, C::kPackage, std::vector<String>{"00ff"}, C::Succeeded<AssetListResponse>(o),
                             C::Failed(o));
         },
         {"020002"},
         kIgnore,
         true},
        {"SendManifestList",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendManifestList(7, 2, C::Succeeded<ManifestListResponse>(o), C::Failed(o));
         },
         {"020007"},
         kPlain,
         true},
        {"SendDramaInfo",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendDramaInfo(7, C::Succeeded<DramaInfoResponse>(o), C::Failed(o));
         },
         {"020001"},
         kPlain,
         true},
        {"SendDramaSearch",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendDramaSearch("duke", C::Succeeded<DramaSearchResponse>(o), C::Failed(o));
         },
         {"020005"},
         kPlain,
         true},
        {"SendErrorReport",
         [](DramaApiClient& c, const Outcome& o) {
             // Takes no failure callback, so the outcome object stays untouched when the post
             // fails for good. The resend test has to leave this row out of its failure checks.
             c.SendErrorReport("[]", "boom", C::Succeeded<ErrorReportResponse>(o));
         },
         {"011004"},
         kReport,
         true},
        {"SendLogReport",
         [](DramaApiClient& c, const Outcome& o) {
             // Sends the same headers as the error report but does take a failure callback, so its
             // final failure is checked like that of the other rows.
             c.SendLogReport("message", "Error", "trace", C::Succeeded<LogReportResponse>(o), C::Failed(o));
         },
         {"011005"},
         kReport,
         true},
        {"SendPlayLog",
         [](DramaApiClient& c, const Outcome& o) {
             c.SendPlayLog(3, 1, 2, "x", OrderedMap<std::int32_t>{{"score", 5}},
                           C::Succeeded<PlayLogResponse>(o), C::Failed(o));
         },
         {"011003"},
         kPlain,
         true},
    };
}

TEST_F(ApiClientTest, EveryOperationPostsItsBatchWithItsHeadersAndDecodesTheReply) {
    // With analytics pending, a batch also carries 011002, and the codes and headers in the table
    // would no longer match.
    analytics_->pending = false;
    auto client = MakeClient();
    // Captures over the whole loop, so the check after it covers all rows: none may log an error
    // such as a missing required header.
    Quillane::Testing::LogCapture log;
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        // Held, so each post is looked at before its reply.
        api = [](const Host::HttpRequest&) -> std::optional<Host::HttpReply> { return std::nullopt; };
        // One client serves all rows and earlier posts stay in the list, so each row is measured
        // from its own starting count.
        const std::size_t before = ApiPosts().size();
        auto outcome = std::make_shared<CallOutcome>();
        operation.send(*client, outcome);
        // The send has returned and no frame has run since. Callers may rely on their callbacks
        // coming later, from a frame, never from inside the call.
        EXPECT_EQ(outcome->Calls(), 0) << "a callback ran inside the call";
        RunUntil([&] { return ApiPosts().size() > before; });
        ASSERT_EQ(ApiPosts().size(), before + 1);
        // Kept as a copy, so the checks do not depend on the list staying unchanged.
        const Host::HttpRequest post = ApiPosts().back();
        EXPECT_EQ(Codes(post), operation.codes);
        EXPECT_EQ(XHeaders(post), operation.headers);
        EXPECT_EQ(*post.headers.Find("Content-Type"), "application/x-msgpack");
        EXPECT_EQ(*post.headers.Find("Authorization"), std::string("Bearer ") + kAccess);

        // The reply holds one key that no operation knows and none that they expect. It must still
        // count as a success, which shows that unknown keys are skipped and missing ones
        // tolerated.
        api = [](const Host::HttpRequest&) { return ApiReply(R"({"unknown":[1,2]})"); };
        ASSERT_TRUE(RunUntil([&] { return outcome->Calls() > 0; }));
        EXPECT_EQ(outcome->successes, 1) << outcome->failureText;
    }
    EXPECT_TRUE(log.Texts(Host::LogLevel::Error).empty());
}

TEST_F(ApiClientTest, OnlyRequestsThatMayRepeatAreSentAgainAfterAPostThatMayHaveArrived) {
    analytics_->pending = false;
    auto client = MakeClient();
    // The second argument false means the post may have reached the server; the next test passes
    // true for a connection that was never made. Only that flag decides whether the non-repeating
    // rows are tried again.
    api = [](const Host::HttpRequest&) { return NetworkFailure("Operation timed out", false); };
    for (const Operation& operation : Operations()) {
        SCOPED_TRACE(operation.name);
        const std::size_t before = ApiPosts().size();
        auto outcome = std::make_shared<CallOutcome>();
        operation.send(*client, outcome);
        // Five waits of 1, 2, 4, 8 and 16 s, and a little more.
        RunFrames(31 * 30 + 60);
        const std::size_t attempts = ApiPosts().size() - before;
        // Six is the first post plus one after each of the five waits. A fixed number of frames,
        // 31 * 30 + 60 = 990, is run even for rows that fail at once, so a late extra post would
        // be counted too.
        EXPECT_EQ(attempts, operation.resent ? 6u : 1u);
        // The std::string makes this a comparison of text. Two plain character pointers would be
        // compared by address.
        if (operation.name != std::string("SendErrorReport")) {
            EXPECT_EQ(outcome->failures, 1);
            EXPECT_EQ(outcome->failureText, "Operation timed out");
        }
    }
}

TEST_F(ApiClientTest, ARequestThatMustNotRepeatIsStillResentWhenItNeverLeft) {
    auto client = MakeClient();
    api = [](const Host::HttpRequest&) { return NetworkFailure("Couldn't connect to server", true); };
    auto outcome = std::make_shared<CallOutcome>();
    client->SendBuyProduct("gown", 1, 7, 3, 4, Succeeded<BuyProductResponse>(outcome), Failed(outcome));
    // Up to 1230 frames: 930 for the waits and 300 to spare. The purchase is used because its row
    // in the table forbids a resend, so the six posts can only come from the connection flag.
    ASSERT_TRUE(RunUntil([&] { return outcome->Calls() > 0; }, 31 * 30 + 300));
    EXPECT_EQ(ApiPosts().size(), 6u);
    EXPECT_EQ(outcome->failureText, "Couldn't connect to server");
}

TEST_F(ApiClientTest, ParametersTravelAsTextInSetterOrder) {
    auto client = MakeClient();
    auto outcome = std::make_shared<CallOutcome>();
    // The numbers 5, 100, 4 and 40 are all different, so two parameters in the wrong place would
    // change the text compared below. AssetGroup::Points must travel as "4".
    client->SendExchangeAsset(5, 100, AssetGroup::Points, 40, Succeeded<ExchangeAssetResponse>(outcome),
                              Failed(outcome));
    client->SendStartup("reader-1", kPackage, {}, "0", "Pixel", "US", Succeeded<StartupResponse>(outcome),
                        Failed(outcome));
    client->SendChapterBonus(Position(), Succeeded<ChapterBonusResponse>(outcome), Failed(outcome));
    // The three calls share one outcome, so the total of successes and failures has to reach
    // three.
    ASSERT_TRUE(RunUntil([&] { return outcome->Calls() == 3; }));
    // Each started with its own token request, so they may leave in any order.
    std::map<std::string, Host::HttpRequest> posts;
    // Filed by the first code of each batch, which differs among these three calls, so the lookups
    // below work whatever the arrival order.
    for (const Host::HttpRequest& post : ApiPosts()) posts.emplace(FirstCode(post), post);
    ASSERT_EQ(posts.size(), 3u);
    // Comparing the dumped text checks the order of the keys and that numbers are sent as quoted
    // text. Analytics stays pending in this test, so 011002 appears as a null key inside the last
    // element.
    EXPECT_EQ(BodyJson(posts.at("060004")).dump(),
              R"([{"id":"060004","asset_id":"5","asset_num":"100","exchange_asset_group_id":"4",)"
              R"("exchange_asset_num":"40"},{"id":"050001","011002":null}])");
    // The indexes follow the startup row of the table, counted from zero: 3 is 010006, 6 is 070001
    // and 9 is 010005.
    const auto login = BodyJson(posts.at("010001"));
    EXPECT_EQ(login[0].dump(), R"({"id":"010001","account_id":"reader-1"})");
    EXPECT_EQ(login[1].dump(), R"({"id":"020001","package_name":"com.example.story"})");
    EXPECT_EQ(login[3].dump(), R"({"id":"010006","version":"0"})");
    EXPECT_EQ(login[6].dump(), R"({"id":"070001","app_type_id":"1"})");
    EXPECT_EQ(login[9].dump(), R"({"id":"010005","package_name":"com.example.story"})");
    EXPECT_EQ(BodyJson(posts.at("050017"))[0].dump(),
              R"({"id":"050017","drama_id":"7","episode_id":"3","chapter_id":"4"})");
    // Element 1 is the 050004 save that travels with the bonus, and it takes its command number
    // from the same position.
    EXPECT_EQ(BodyJson(posts.at("050017"))[1]["point"], "3");
    EXPECT_EQ(BodyJson(posts.at("050017"))[1]["command_id"], "19");
}

struct HeaderLogCase {
    const char* name;
    std::function<void(DramaApiClient&)> send;  // on a client without a version
    Headers headers;
    // The messages in the order they are logged, which follows the order of the headers. An empty
    // header missing from this list is one that is allowed to be empty.
    std::vector<std::string> errors;
};

TEST_F(ApiClientTest, ARequiredHeaderWithoutValueIsSentEmptyAndLogged) {
    analytics_->pending = false;
    const std::vector<HeaderLogCase> cases = {
        {"login without device name or version",
         [](DramaApiClient& c) { c.SendStartup("u", kPackage, {}, "0", {}, "US", nullptr, nullptr); },
         {{"X-versionCheck", "1"},
          {"X-appVersion", ""},
          {"X-osType", "2"},
          {"X-countryCode", "US"},
          {"X-deviceName", ""},
          {"X-referrer", ""},
          {"X-appType", "1"},
          {"X-packagename", kPackage}},
         {"Header X-appVersion was not set while was required",
          "Header X-deviceName was not set while was required"}},
        {"drama start: the empty referrer is optional",
         [](DramaApiClient& c) { c.SendDramaStart(1, 1, 1, 1, nullptr, nullptr); },
         {{"X-appVersion", ""}, {"X-osType", "2"}, {"X-referrer", ""}, {"X-versionCheck", "1"}},
         {"Header X-appVersion was not set while was required"}},
        {"languages without a package",
         [](DramaApiClient& c) { c.SendLanguages({}, nullptr, nullptr); },
         {{"X-versionCheck", "1"}, {"X-appType", "1"}, {"X-packagename", ""}},
         {"Header X-packagename was not set while was required"}},
    };
    // No version is given, so X-appVersion is empty in each row that sends it. The languages row
    // does not send it and therefore logs only its package header.
    auto client = MakeClient(kPackage, std::nullopt);
    for (const HeaderLogCase& row : cases) {
        SCOPED_TRACE(row.name);
        // A new capture per row keeps the messages of earlier rows out of the comparison.
        Quillane::Testing::LogCapture log;
        const std::size_t before = ApiPosts().size();
        row.send(*client);
        ASSERT_TRUE(RunUntil([&] { return ApiPosts().size() > before; }));
        EXPECT_EQ(XHeaders(ApiPosts().back()), row.headers);
        EXPECT_EQ(log.Texts(Host::LogLevel::Error), row.errors);
    }
}

TEST_F(ApiClientTest, ANameOutsideTheHeaderTableIsLoggedAndNotSent) {
    auto client = MakeClient();
    Quillane::Testing::LogCapture log;
    // Three names, three results: X-report is filled with "1", X-langId is logged and left out,
    // and X-adid is left out without a message.
    constexpr std::array<std::string_view, 3> names{"X-report", "X-langId", "X-adid"};
    const Host::HttpHeaders headers = client->FillHeaders(names);
    ASSERT_EQ(headers.Size(), 1u);
    EXPECT_EQ(*headers.Find("X-report"), "1");
    EXPECT_THAT(log.Texts(Host::LogLevel::Error),
                ::testing::ElementsAre("Header X-langId was not set while was required"));
}

TEST_F(ApiClientTest, TheAppKindGivesTheAppTypeSentEverywhere) {
    // Kinds 0 to 2 give the next higher number and anything else gives "0". The largest 32-bit
    // value is included because simply adding one to it would overflow.
    const std::vector<std::pair<std::int32_t, std::string>> cases = {
        {0, "1"}, {1, "2"}, {2, "3"}, {3, "0"}, {-1, "0"}, {std::numeric_limits<std::int32_t>::max(), "0"}};
    for (const auto& [kind, type] : cases) {
        SCOPED_TRACE(kind);
        auto client = MakeClient(kPackage, kVersion, kind);
        const std::size_t before = transport_->SentRequests().size();
        client->SendLanguages(kPackage, nullptr, nullptr);
        // Each new client has to fetch its own token, so one call adds two requests: the token at
        // index before, the post at before + 1.
        ASSERT_TRUE(RunUntil([&] { return transport_->SentRequests().size() == before + 2; }));
        const Host::HttpRequest& token = transport_->SentRequests()[before].request;
        const std::string form(token.body.begin(), token.body.end());
        // The separators on both sides make the match exact: looking for "1" does not accept "10".
        EXPECT_NE(form.find("&app_type_id=" + type + "&"), std::string::npos) << form;
        const Host::HttpRequest& post = transport_->SentRequests()[before + 1].request;
        EXPECT_EQ(*post.headers.Find("X-appType"), type);
        EXPECT_EQ(BodyJson(post)[0]["app_type_id"], type);
    }
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
