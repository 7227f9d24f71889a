#include "tests/net/ApiClientFixture.h"

#include <gmock/gmock.h>

namespace Quillane::Player::DramaApp::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

enum class Call { UserStatus, LogReport, ErrorReport };

struct FailureCase {
    const char* name;
    Host::HttpReply reply;
    Call call;
    bool maintenanceHandler;
    bool updateHandler;
    // What the caller sees: the failure text (empty: no failure callback), the handlers.
    std::string failureText;
    int maintenance;
    int update;
    bool reported;
};

Host::HttpReply RawReply(std::string body) {
    return Reply(200, std::move(body), {{"X-Status", "1"}});
}

TEST_F(ApiClientTest, EachFailureReachesTheRightCallbackAndOnlyServerErrorsAreReported) {
    const std::string undecodable = "Error: unable to decode server response: ";
    const std::vector<FailureCase> cases = {
        {"maintenance, handled", StatusReply("100"), Call::UserStatus, true, true, "", 1, 0, false},
        {"maintenance, no handler", StatusReply("100"), Call::UserStatus, false, true,
         "X_RESPONSE_STATUS: Maintenance", 0, 0, false},
        {"update, handled", StatusReply("3"), Call::UserStatus, true, true, "", 0, 1, false},
        {"update, no handler", StatusReply("3"), Call::UserStatus, true, false,
         "X_RESPONSE_STATUS: UpdateRequired", 0, 0, false},
        {"maintenance on a report still goes to its handler", StatusReply("100"), Call::LogReport, true,
         false, "", 1, 0, false},
        {"server error", StatusReply("2"), Call::UserStatus, true, true, "X_RESPONSE_STATUS: ServerError", 0,
         0, true},
        {"server error on a log report", StatusReply("2"), Call::LogReport, true, true,
         "X_RESPONSE_STATUS: ServerError", 0, 0, false},
        {"server error on an error report", StatusReply("2"), Call::ErrorReport, true, true, "", 0, 0, false},
        {"token refused", StatusReply("4"), Call::UserStatus, true, true, "X_RESPONSE_STATUS: TokenInvalid",
         0, 0, false},
        {"network error status", StatusReply("126"), Call::UserStatus, true, true,
         "X_RESPONSE_STATUS: NetworkError", 0, 0, false},
        {"undefined status", StatusReply("7"), Call::UserStatus, true, true, "Incorrect X_RESPONSE_STATUS: 7",
         0, 0, false},
        {"nil reply", RawReply("\xc0"), Call::UserStatus, true, true, undecodable, 0, 0, false},
        {"truncated reply",
         RawReply("\x81\xa6"
                  "0500"),
         Call::UserStatus, true, true, undecodable + "unexpected end of data", 0, 0, false},
        {"wrong member type", ApiReply(R"({"050001":{"point":"5"}})"), Call::UserStatus, true, true,
         undecodable + "expected int32, got string at /050001/point", 0, 0, false},
    };
    for (const FailureCase& row : cases) {
        SCOPED_TRACE(row.name);
        auto client = MakeClient();
        int maintenance = 0;
        int update = 0;
        if (row.maintenanceHandler) client->SetOnMaintenance([&] { ++maintenance; });
        if (row.updateHandler) client->SetOnUpdateRequired([&] { ++update; });
        const std::size_t before = ApiPosts().size();
        const Host::HttpReply first = row.reply;
        bool answered = false;
        api = [&](const Host::HttpRequest&) {
            if (answered) return ApiReply("{}");
            answered = true;
            return first;
        };
        Quillane::Testing::LogCapture log;
        auto outcome = std::make_shared<CallOutcome>();
        switch (row.call) {
            case Call::UserStatus:
                client->SendUserStatus(Succeeded<UserStatusResponse>(outcome), Failed(outcome));
                break;
            case Call::LogReport:
                client->SendLogReport("c", "t", "s", Succeeded<LogReportResponse>(outcome), Failed(outcome));
                break;
            case Call::ErrorReport:
                client->SendErrorReport("[]", "r", Succeeded<ErrorReportResponse>(outcome));
                break;
        }
        RunFrames(10);
        EXPECT_EQ(outcome->successes, 0);
        EXPECT_EQ(outcome->failures, row.failureText.empty() ? 0 : 1);
        EXPECT_EQ(outcome->failureText, row.failureText);
        EXPECT_EQ(maintenance, row.maintenance);
        EXPECT_EQ(update, row.update);

        const std::vector<Host::HttpRequest> all = ApiPosts();
        const std::vector<Host::HttpRequest> posts(all.begin() + static_cast<std::ptrdiff_t>(before),
                                                   all.end());
        ASSERT_EQ(posts.size(), row.reported ? 2u : 1u);
        if (row.reported) {
            EXPECT_THAT(Codes(posts[1]), ElementsAre("011004"));
            const auto report = BodyJson(posts[1])[0];
            const std::string requestJson = BodyJson(posts[0]).dump();
            EXPECT_EQ(report["request"], requestJson);
            EXPECT_EQ(report["response"], row.failureText);
            EXPECT_THAT(log.Texts(Host::LogLevel::Error),
                        ElementsAre("Request error: " + row.failureText + "\nwith request:\n" + requestJson));
        } else {
            EXPECT_THAT(log.Texts(Host::LogLevel::Error), IsEmpty());
        }
    }
}

TEST_F(ApiClientTest, AReportThatFailsWithAServerErrorIsNotReportedAgain) {
    auto client = MakeClient();
    api = [](const Host::HttpRequest&) { return StatusReply("2"); };
    Quillane::Testing::LogCapture log;
    auto outcome = std::make_shared<CallOutcome>();
    client->SendShopList(Succeeded<ShopListResponse>(outcome), Failed(outcome));
    RunFrames(20);
    EXPECT_EQ(outcome->failures, 1);
    const std::vector<Host::HttpRequest> posts = ApiPosts();
    ASSERT_EQ(posts.size(), 2u);
    EXPECT_EQ(FirstCode(posts[0]), "060001");
    EXPECT_EQ(FirstCode(posts[1]), "011004");
    EXPECT_EQ(XHeaders(posts[1]),
              (std::vector<std::pair<std::string, std::string>>{{"X-ignoreError", "1"}, {"X-report", "1"}}));
    EXPECT_EQ(log.Texts(Host::LogLevel::Error).size(), 1u);
}

TEST_F(ApiClientTest, TheReportAndItsLogCarryTheBatchButNoCredential) {
    auto client = MakeClient();
    api = [](const Host::HttpRequest& request) {
        return FirstCode(request) == "010001" ? StatusReply("2") : ApiReply("{}");
    };
    Quillane::Testing::LogCapture log;
    client->SendStartup("reader-1", kPackage, {}, "0", "Pixel", "US", nullptr, nullptr);
    RunFrames(20);
    ASSERT_EQ(ApiPosts().size(), 2u);
    const std::string report = BodyJson(ApiPosts()[1]).dump();
    EXPECT_NE(report.find("reader-1"), std::string::npos);
    std::string logged;
    for (const auto& entry : log.Entries()) logged += entry.text + "\n";
    EXPECT_NE(logged.find("reader-1"), std::string::npos);
    for (const std::string secret : {kSecret, kGuid, kAccess, kApi, kOauth}) {
        EXPECT_EQ(report.find(secret), std::string::npos) << secret;
        EXPECT_EQ(logged.find(secret), std::string::npos) << secret;
    }
}

TEST_F(ApiClientTest, ARefusedTokenIsDroppedAndTheNextRequestFetchesANewOne) {
    auto client = MakeClient();
    int refusals = 1;
    api = [&](const Host::HttpRequest&) { return refusals-- > 0 ? StatusReply("4") : ApiReply("{}"); };
    auto first = std::make_shared<CallOutcome>();
    client->SendUserStatus(Succeeded<UserStatusResponse>(first), Failed(first));
    ASSERT_TRUE(RunUntil([&] { return first->Calls() > 0; }));
    EXPECT_EQ(first->failureText, "X_RESPONSE_STATUS: TokenInvalid");
    ASSERT_NE(DramaApiClient::SharedConnection(), nullptr);
    EXPECT_FALSE(DramaApiClient::SharedConnection()->Token().has_value());

    auto second = std::make_shared<CallOutcome>();
    client->SendUserStatus(Succeeded<UserStatusResponse>(second), Failed(second));
    ASSERT_TRUE(RunUntil([&] { return second->Calls() > 0; }));
    EXPECT_EQ(second->successes, 1);
    EXPECT_EQ(OauthPosts(), 2u);
}

TEST_F(ApiClientTest, EveryClientSendsThroughTheConnectionOfTheLatestOne) {
    auto first = MakeClient("com.first.story");
    auto warmUp = std::make_shared<CallOutcome>();
    first->SendUserStatus(Succeeded<UserStatusResponse>(warmUp), Failed(warmUp));
    ASSERT_TRUE(RunUntil([&] { return warmUp->Calls() > 0; }));
    DramaServerConnection* firstConnection = DramaApiClient::SharedConnection();
    ASSERT_TRUE(firstConnection != nullptr && firstConnection->Token().has_value());

    // The new client's connection replaces the old one, token and all.
    auto second = MakeClient("com.second.story");
    ASSERT_NE(DramaApiClient::SharedConnection(), firstConnection);
    EXPECT_FALSE(DramaApiClient::SharedConnection()->Token().has_value());

    auto outcome = std::make_shared<CallOutcome>();
    first->SendUserStatus(Succeeded<UserStatusResponse>(outcome), Failed(outcome));
    ASSERT_TRUE(RunUntil([&] { return outcome->Calls() > 0; }));
    EXPECT_EQ(outcome->successes, 1);
    const auto& sent = transport_->SentRequests();
    ASSERT_EQ(sent.size(), 4u);
    const std::string form(sent[2].request.body.begin(), sent[2].request.body.end());
    EXPECT_EQ(sent[2].request.url, kOauth);
    EXPECT_NE(form.find("package_name=com.second.story"), std::string::npos) << form;
}

TEST_F(ApiClientTest, ARequestInFlightFinishesAfterItsClientIsGone) {
    auto client = MakeClient();
    int maintenance = 0;
    client->SetOnMaintenance([&] { ++maintenance; });
    api = [](const Host::HttpRequest&) { return StatusReply("100"); };
    auto outcome = std::make_shared<CallOutcome>();
    client->SendUserStatus(Succeeded<UserStatusResponse>(outcome), Failed(outcome));
    client.reset();
    RunFrames(10);
    EXPECT_EQ(maintenance, 1);
    EXPECT_EQ(outcome->Calls(), 0);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
