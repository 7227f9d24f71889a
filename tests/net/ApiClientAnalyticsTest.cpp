#include "tests/net/ApiClientFixture.h"

#include <gmock/gmock.h>

namespace Quillane::Player::DramaApp::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ApiClientAnalyticsTest : public ApiClientTest {
public:
    void Login(const std::shared_ptr<CallOutcome>& outcome, DramaApiClient* on = nullptr) {
        (on ? *on : *client)
            .SendStartup("reader-1", kPackage, {}, "0", "Pixel", "US", Succeeded<StartupResponse>(outcome),
                         Failed(outcome));
    }
    // The analytics element of a batch (its last), or null.
    static nlohmann::ordered_json Carried(const Host::HttpRequest& request) {
        return BodyJson(request).back();
    }
    static bool CarriesHeader(const Host::HttpRequest& request) {
        const std::string* value = request.headers.Find("X-analytics");
        return value != nullptr && *value == "1";
    }

    std::unique_ptr<DramaApiClient> client = MakeClient();
};

TEST_F(ApiClientAnalyticsTest, OneCarrierAtATimeTakesThePendingRecordsAlong) {
    auto first = std::make_shared<CallOutcome>();
    auto second = std::make_shared<CallOutcome>();
    auto status = std::make_shared<CallOutcome>();
    Login(first);
    EXPECT_TRUE(client->AnalyticsSending());
    Login(second);
    client->SendUserStatus(Succeeded<UserStatusResponse>(status), Failed(status));
    // Whether a call carries is settled when it is made, whatever answers first.
    ASSERT_TRUE(RunUntil([&] { return first->Calls() + second->Calls() + status->Calls() == 3; }));
    ASSERT_EQ(ApiPosts().size(), 3u);

    std::vector<Host::HttpRequest> carrying;
    for (const Host::HttpRequest& post : ApiPosts()) {
        if (CarriesHeader(post)) {
            carrying.push_back(post);
        } else {
            EXPECT_FALSE(post.headers.Contains("X-analytics"));
            EXPECT_TRUE(Carried(post).is_null()) << BodyJson(post).dump();
        }
    }
    ASSERT_EQ(carrying.size(), 1u);
    EXPECT_EQ(Carried(carrying[0]).dump(), R"({"id":"011002","json":"{\"list\":[{\"id\":\"a1\"}]}"})");
    EXPECT_EQ(BodyJson(carrying[0]).size(), 12u);
}

struct AckCase {
    const char* name;
    std::string loginReply;
    std::vector<std::vector<std::string>> acknowledged;
};

TEST_F(ApiClientAnalyticsTest, TheLoginReplyAcknowledgesExactlyTheIdsItLists) {
    const std::vector<AckCase> cases = {
        {"ids", R"({"010001":{"bonus":null},"011002":["a1","b7"]})", {{"a1", "b7"}}},
        {"nil ids skipped", R"({"011002":["a1",null]})", {{"a1"}}},
        {"empty list", R"({"011002":[]})", {{}}},
        {"no list", R"({"010001":{"bonus":null}})", {}},
        {"nil list", R"({"011002":null})", {}},
    };
    for (const AckCase& row : cases) {
        SCOPED_TRACE(row.name);
        analytics_->acknowledged.clear();
        api = [&](const Host::HttpRequest&) { return ApiReply(row.loginReply); };
        auto outcome = std::make_shared<CallOutcome>();
        Login(outcome);
        ASSERT_TRUE(RunUntil([&] { return outcome->Calls() > 0; }));
        EXPECT_EQ(outcome->successes, 1) << outcome->failureText;
        EXPECT_EQ(analytics_->acknowledged, row.acknowledged);
        EXPECT_FALSE(client->AnalyticsSending());
    }
}

TEST_F(ApiClientAnalyticsTest, AUserStatusReplyReleasesTheRecordsWithoutAcknowledging) {
    api = [](const Host::HttpRequest&) { return ApiReply(R"({"050001":{"point":1},"011002":["a1"]})"); };
    auto outcome = std::make_shared<CallOutcome>();
    client->SendUserStatus(Succeeded<UserStatusResponse>(outcome), Failed(outcome));
    EXPECT_TRUE(client->AnalyticsSending());
    ASSERT_TRUE(RunUntil([&] { return outcome->Calls() > 0; }));
    ASSERT_EQ(ApiPosts().size(), 1u);
    EXPECT_EQ(BodyJson(ApiPosts()[0]).size(), 2u);
    EXPECT_EQ(Carried(ApiPosts()[0])["id"], "011002");
    EXPECT_THAT(analytics_->acknowledged, IsEmpty());
    EXPECT_FALSE(client->AnalyticsSending());
}

TEST_F(ApiClientAnalyticsTest, AFailedCarrierLeavesTheRecordsForTheNextOne) {
    struct Failure {
        const char* name;
        Host::HttpReply reply;
        int times;  // every attempt of the first login fails
    };
    const std::vector<Failure> failures = {
        {"server error", StatusReply("2"), 1},
        {"maintenance", StatusReply("100"), 1},
        {"undecodable", Reply(200, "\xc1", {{"X-Status", "1"}}), 1},
        {"network", NetworkFailure("Connection reset by peer", false), 6},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.name);
        const std::size_t before = ApiPosts().size();
        int left = failure.times;
        api = [&](const Host::HttpRequest& request) {
            if (FirstCode(request) != "010001" || left == 0) return ApiReply("{}");
            --left;
            return failure.reply;
        };
        // A failure callback that logs in again at once finds the records free to travel.
        auto retried = std::make_shared<CallOutcome>();
        auto outcome = std::make_shared<CallOutcome>();
        client->SendStartup("reader-1", kPackage, {}, "0", "Pixel", "US", nullptr,
                            [&](std::string) { Login(retried); });
        client->SetOnMaintenance([&] { Login(retried); });
        ASSERT_TRUE(RunUntil([&] { return retried->Calls() > 0; }, 31 * 30 + 300));
        EXPECT_EQ(retried->successes, 1);
        std::size_t carriers = 0;
        const std::vector<Host::HttpRequest> posts = ApiPosts();
        for (std::size_t i = before; i < posts.size(); ++i) {
            if (FirstCode(posts[i]) == "010001") {
                EXPECT_TRUE(CarriesHeader(posts[i]));
                ++carriers;
            }
        }
        EXPECT_GE(carriers, 2u);
        EXPECT_FALSE(client->AnalyticsSending());
        client->SetOnMaintenance(nullptr);
    }
}

TEST_F(ApiClientAnalyticsTest, AReplyHeaderOfZeroSwitchesAnalyticsOffOnAnyCall) {
    api = [](const Host::HttpRequest&) { return ApiReply("{}", {{"X-Status", "1"}, {"x-analytics", "0"}}); };
    auto outcome = std::make_shared<CallOutcome>();
    client->SendShopList(Succeeded<ShopListResponse>(outcome), Failed(outcome));
    ASSERT_TRUE(RunUntil([&] { return outcome->Calls() > 0; }));
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(analytics_->disabled, 1);

    api = [](const Host::HttpRequest&) { return ApiReply("{}", {{"X-Status", "1"}, {"X-analytics", "1"}}); };
    client->SendShopList(Succeeded<ShopListResponse>(outcome), Failed(outcome));
    ASSERT_TRUE(RunUntil([&] { return outcome->Calls() > 1; }));
    EXPECT_EQ(analytics_->disabled, 1);
}

TEST_F(ApiClientAnalyticsTest, NothingTravelsWithoutASourceOrWithoutPendingRecords) {
    auto silent = MakeClient(kPackage, kVersion, 0, false);
    auto outcome = std::make_shared<CallOutcome>();
    api = [](const Host::HttpRequest&) {
        return ApiReply(R"({"011002":["a1"]})", {{"X-Status", "1"}, {"X-analytics", "0"}});
    };
    Login(outcome, silent.get());
    ASSERT_TRUE(RunUntil([&] { return outcome->Calls() > 0; }));
    EXPECT_EQ(outcome->successes, 1);

    analytics_->pending = false;
    Login(outcome);
    ASSERT_TRUE(RunUntil([&] { return outcome->Calls() > 1; }));
    for (const Host::HttpRequest& post : ApiPosts()) {
        EXPECT_FALSE(post.headers.Contains("X-analytics"));
        EXPECT_TRUE(Carried(post).is_null());
    }
    // Only the client with the source hears the reply header; it sent nothing to acknowledge.
    EXPECT_THAT(analytics_->acknowledged, IsEmpty());
    EXPECT_EQ(analytics_->disabled, 1);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
