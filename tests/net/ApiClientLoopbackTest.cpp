/*
 * Runs the API client through real HTTP on the local machine, from building a batch to decoding
 * its reply. The fixture puts a recording transport in the context, so a request can be compared
 * both as the client handed it over and as the server logged it. Nothing moves between frames: a
 * test sends, then Pump runs host frames until a callback changes a captured variable. The
 * client's first post is preceded by a token request, which is why request counts include one more
 * than the API posts. Two tests move only the API address and leave the token endpoint on the
 * normal server.
 */
#include "host/Host.h"
#include "host/HttpTransport.h"
#include "host/ScopedContext.h"
#include "net/DramaApiClient.h"
#include "net/connection/HttpRequestTransport.h"
#include "tests/net/ApiClientFixture.h"
#include "tests/net/wire/WireTestSupport.h"
#include "tests/support/ClosedPort.h"
#include "tests/support/LoopbackServer.h"
#include "tools/server/ServerCore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Quillane::Player::DramaApp::Testing {
namespace {

using namespace std::chrono_literals;
using Quillane::Server::Fault;

// The real transport, with every request it is handed kept for the test to read.
class RecordingTransport : public RequestTransport {
public:
    explicit RecordingTransport(Host::HttpTransport& transport) : inner_(transport) {}
    // The copy is stored before the request is moved on. In the opposite order the list would hold
    // a moved-from request and the byte comparisons would mean nothing.
    void Send(Host::HttpRequest request, Host::HttpCallback onComplete) override {
        sent.push_back(request);
        inner_.Send(std::move(request), std::move(onComplete));
    }
    std::vector<Host::HttpRequest> sent;

private:
    HttpRequestTransport inner_;
};

// Turns JSON text into MessagePack bytes, so replies can be written readably in the tests while
// the server still answers in the wire format.
Quillane::Server::PackedValue Packed(const std::string& json) {
    const WireBytes bytes = MsgpackOf(json);
    return {bytes.begin(), bytes.end()};
}

// The API client over libcurl, pumped by the host's frame loop, against the loopback
// stand-in for the maker's server. The frame clock is stepped by hand, so the retry waits
// cost frames, not seconds.
class ApiClientLoopbackTest : public ::testing::Test {
public:
    // The total limit is far below the 1500 ms delay of the slow-server test, so each attempt
    // there ends after about 400 ms. Raising it above that delay would let the slow reply through.
    static Host::HttpSettings Timeouts() {
        Host::HttpSettings settings;
        settings.connectTimeout = 2s;
        settings.totalTimeout = 400ms;
        return settings;
    }

    ApiClientLoopbackTest() {
        auto recording = std::make_unique<RecordingTransport>(http_);
        // The raw pointer has to be taken before the unique_ptr is moved into the context, which
        // then owns the transport. It stays usable while the context keeps that service.
        transport_ = recording.get();
        scoped_.Get().Set<RequestTransport>(std::move(recording));
        // Ties the transfers to the frame loop: http_ is polled from RunFrame, so a test that
        // stops running frames also stops receiving replies.
        host_.AddFrameService([this] { http_.Poll(); });
        // Default answers for the sub-requests that accompany the calls below. A test that needs
        // other content sets the same code again before sending, as the login test does with
        // 050001.
        server_.SetReply("050001", Packed(R"({"point":1})"));
        for (const char* code : {"050005", "050014", "080001"}) server_.SetReply(code, Packed("[]"));
        // Sub-requests whose answer has no key of its own.
        for (const char* code : {"050004", "050008", "050015", "011006"}) {
            server_.SetHandler(
                code, [](const msgpack::object&) { return std::optional<Quillane::Server::PackedValue>(); });
        }
    }

    // An empty address selects the fixture's own server, so a test can redirect the API alone and
    // still get its token. Replies and faults can be set before or after this call, as long as
    // they are in place before the send.
    std::unique_ptr<DramaApiClient> MakeClient(std::string apiUrl = {}, std::string oauthUrl = {}) {
        ServerSettings settings;
        settings.apiUrl = apiUrl.empty() ? server_.ApiUrl() : std::move(apiUrl);
        settings.oauthUrl = oauthUrl.empty() ? server_.OauthUrl() : std::move(oauthUrl);
        settings.clientSecret = "loopback-client-secret";
        return std::make_unique<DramaApiClient>(std::string(ApiClientTest::kPackage), settings, "2",
                                                ApiClientTest::kUuid, ApiClientTest::kGuid,
                                                std::string(ApiClientTest::kVersion), analytics_, 0);
    }

    // Checks the condition before each frame and gives up after 20 s of real time, not frame time.
    // The 1 ms sleep leaves the server time to answer. The condition is evaluated again at the
    // end, so a reply that arrives in the last frame still counts.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            host_.RunFrame();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    // Drops the token request from the server's log, so index 0 is the first API post. The result
    // is a fresh copy on each call; keep a copy of an element, not a reference into the temporary.
    std::vector<Quillane::Server::LoggedRequest> ApiRequests() const {
        std::vector<Quillane::Server::LoggedRequest> api;
        for (auto& request : server_.Requests()) {
            if (request.path == "/api") api.push_back(request);
        }
        return api;
    }

    Host::ScopedContext scoped_;
    // Built from the context above it, so scoped_ must stay declared first: members are
    // initialized in declaration order.
    Host::Host host_{scoped_.Get()};
    Quillane::Server::ServerCore server_;
    Host::HttpTransport http_{Timeouts()};
    RecordingTransport* transport_ = nullptr;
    std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
};

TEST_F(ApiClientLoopbackTest, ALoginGetsATokenThenDecodesEveryPartOfTheReply) {
    // One distinctive answer per sub-request of the login batch. The shop product is a positional
    // array where the others are keyed maps or plain lists, so its values are recognized by place
    // alone.
    const std::vector<std::pair<const char*, const char*>> replies = {
        {"010001", R"({"bonus":{"ticket":1,"ruby":5}})"},
        {"020001",
         R"({"drama_id":7,"title":"The Duke","sex":2,"episode_list":[{"episode_id":11,"chapter_num":3}],)"
         R"("manifest_list":[{"drama_id":7,"hash":"00112233445566778899aabbccddeeff","serial":2}]})"},
        {"010004", R"({"dramas":[{"url":"https://example.com","weight":3,"at":["launch"]}]})"},
        {"010006", R"({"ticket_max":"5"})"},
        {"050001", R"({"point":10,"ticket":2,"ruby":40,"lang":1})"},
        {"013003", R"({"game":"slot","badge":false,"is_available":true,"available_at":0})"},
        {"070001", R"([{"id":1,"title":"en","version":"3"}])"},
        {"060001", R"([[1,2,"100 rubies","best",null,"$0.99",100,10,true]])"},
        {"060002",
         R"([{"asset_id":5,"asset_group_id":3,"asset_num":1,"ex_asset_group_id":4,"ex_asset_num":50}])"},
        {"010005", R"({"title":"Hello"})"},
        {"010007", R"({"bonus":3})"},
        {"011002", R"(["a1"])"},
    };
    for (const auto& [code, json] : replies) server_.SetReply(code, Packed(json));
    auto client = MakeClient();
    std::optional<StartupResponse> reply;
    std::string failure;
    client->SendStartup(
        "reader-1", ApiClientTest::kPackage, "campaign", "0", "Pixel 7", "US",
        [&](StartupResponse r) { reply = std::move(r); }, [&](std::string text) { failure = text; });
    // Stops on success or on a failure text. A failure with empty text would leave both tests
    // false and run into the 20 s limit.
    ASSERT_TRUE(Pump([&] { return reply || !failure.empty(); }));
    ASSERT_TRUE(reply) << failure;

    // The ASSERT lines come before the dereferences they protect: a missing part ends the test
    // there and the lines below never touch an empty optional.
    ASSERT_TRUE(reply->loginBonus && reply->loginBonus->bonus);
    EXPECT_EQ(reply->loginBonus->bonus->ruby, 5);
    ASSERT_TRUE(reply->drama && reply->drama->episodeList && reply->drama->manifestList);
    EXPECT_EQ(reply->drama->title, "The Duke");
    // The wire number 2 must become the enum value. The exchange further down does the same with
    // group 4, which must decode as AssetGroup::Points.
    EXPECT_EQ(reply->drama->sex, DramaSex::Male);
    EXPECT_EQ((*reply->drama->episodeList)[0]->chapterNum, 3);
    EXPECT_EQ((*reply->drama->manifestList)[0]->hash, "00112233445566778899aabbccddeeff");
    ASSERT_TRUE(reply->promotions && reply->promotions->dramas);
    EXPECT_EQ((*reply->promotions->dramas)[0]->weight, 3);
    ASSERT_TRUE(reply->constants);
    EXPECT_EQ(*reply->constants->Find("ticket_max"), "5");
    ASSERT_TRUE(reply->userStatus);
    EXPECT_EQ(reply->userStatus->ruby, 40);
    ASSERT_TRUE(reply->gameStatus);
    EXPECT_TRUE(reply->gameStatus->isAvailable);
    ASSERT_TRUE(reply->languages && reply->shopProducts && reply->exchanges);
    EXPECT_EQ((*reply->languages)[0]->title, "en");
    EXPECT_EQ((*reply->shopProducts)[0]->priceText, "$0.99");
    EXPECT_TRUE((*reply->shopProducts)[0]->isHot);
    EXPECT_EQ((*reply->exchanges)[0]->exAssetGroupId, AssetGroup::Points);
    ASSERT_TRUE(reply->notice && reply->videoSettings);
    EXPECT_EQ(reply->notice->title, "Hello");
    // The reply for 010007 holds only a bonus, so a key the server leaves out must decode as no
    // value and not as an empty text. The catalogue has no answer in the table at all.
    EXPECT_FALSE(reply->videoSettings->deeplink.has_value());
    EXPECT_FALSE(reply->catalogue.has_value());
    // The list answered to 011002 must reach the analytics object in one call holding one id,
    // which is why the expected value is a list of lists.
    EXPECT_EQ(analytics_->acknowledged, (std::vector<std::vector<std::string>>{{"a1"}}));

    const std::vector<Quillane::Server::LoggedRequest> requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/oauth/token");
    // All twelve sub-requests travel in one post, in this order, with the analytics one last.
    // Together with the token request that makes the two requests counted above.
    EXPECT_EQ(requests[1].codes,
              (std::vector<std::string>{"010001", "020001", "010004", "010006", "050001", "013003", "070001",
                                        "060001", "060002", "010005", "010007", "011002"}));
    const Host::HttpHeaders& headers = requests[1].headers;
    EXPECT_EQ(*headers.Find("X-appVersion"), ApiClientTest::kVersion);
    EXPECT_EQ(*headers.Find("X-deviceName"), "Pixel 7");
    EXPECT_EQ(*headers.Find("X-referrer"), "campaign");
    EXPECT_EQ(*headers.Find("X-analytics"), "1");
    EXPECT_EQ(*headers.Find("X-packagename"), ApiClientTest::kPackage);
}

TEST_F(ApiClientLoopbackTest, ABodyWithNulBytesArrivesExactly) {
    auto client = MakeClient();
    bool done = false;
    // The explicit length of 11 keeps the two NUL bytes; built from the bare literal, the string
    // would end at the first one. The name passed below needs its length of 4 for the same reason.
    const PlayPosition position{7, 1, 1, 2, 5, 1, std::string("{\"a\":\"\0\0b\"}", 11)};
    client->SendSaveSync(
        position, std::string("N\0ll", 4), 1.0f, 1.0f, [&](SaveSyncResponse) { done = true; },
        [&](std::string text) {
            // Setting the flag on failure too ends the pump at once, so the error shows without a
            // 20 s wait.
            ADD_FAILURE() << text;
            done = true;
        });
    ASSERT_TRUE(Pump([&] { return done; }));
    ASSERT_EQ(ApiRequests().size(), 1u);
    const std::string arrived = ApiRequests()[0].body;
    const Host::HttpRequest& handed = transport_->sent.back();
    // Compares with what the client handed over, so the test does not depend on how the body is
    // encoded. The two searches below then prove that the NUL bytes really were in it.
    EXPECT_EQ(arrived, std::string(handed.body.begin(), handed.body.end()));
    EXPECT_NE(arrived.find(std::string("\0\0b", 3)), std::string::npos);
    EXPECT_NE(arrived.find(std::string("N\0ll", 4)), std::string::npos);
}

TEST_F(ApiClientLoopbackTest, TheDramaStartHandsAnEmptyReferrerToTheTransport) {
    auto client = MakeClient();
    std::optional<DramaStartResponse> reply;
    std::string failure;
    client->SendDramaStart(
        7, 1, 1, 1, [&](DramaStartResponse r) { reply = std::move(r); },
        [&](std::string text) { failure = std::move(text); });
    ASSERT_TRUE(Pump([&] { return reply || !failure.empty(); }));
    ASSERT_TRUE(reply) << failure;
    ASSERT_TRUE(reply->userStatus && reply->saves);
    EXPECT_EQ(reply->userStatus->point, 1);
    const Host::HttpRequest& handed = transport_->sent.back();
    // Find gives null for an absent header, so this line separates a header that was left out from
    // one present with an empty value.
    ASSERT_NE(handed.headers.Find("X-referrer"), nullptr);
    EXPECT_EQ(*handed.headers.Find("X-referrer"), "");
    // The transport sends it as a present, empty field; cpp-httplib drops such fields, so
    // the server's log can only show the rest.
    EXPECT_EQ(*ApiRequests()[0].headers.Find("X-versionCheck"), "1");
}

TEST_F(ApiClientLoopbackTest, ALowerCaseStatusHeaderIsMaintenance) {
    Quillane::Testing::LoopbackServer lowerCase;
    lowerCase.Http().Post("/api", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("x-status", "100");
        res.set_content("", "application/x-msgpack");
    });
    lowerCase.Start();
    // Only the API address points at the special server. The token still comes from the fixture's
    // server, so the maintenance answer is the first thing that differs from a normal call.
    auto client = MakeClient(lowerCase.Url("/api"));
    int maintenance = 0;
    auto outcome = std::make_shared<CallOutcome>();
    client->SetOnMaintenance([&] { ++maintenance; });
    client->SendUserStatus(ApiClientTest::Succeeded<UserStatusResponse>(outcome),
                           ApiClientTest::Failed(outcome));
    // Waits for either result, so a client that missed the header fails quickly. Maintenance
    // replaces the normal outcome: the handler runs once and neither callback of the call runs.
    ASSERT_TRUE(Pump([&] { return maintenance > 0 || outcome->Calls() > 0; }));
    EXPECT_EQ(maintenance, 1);
    EXPECT_EQ(outcome->Calls(), 0);
}

TEST_F(ApiClientLoopbackTest, ASlowServerTimesOutAsANetworkErrorAfterTheRetries) {
    Server::Fault slow;
    slow.delay = 1500ms;
    server_.SetFault("050001", slow);
    auto client = MakeClient();
    auto outcome = std::make_shared<CallOutcome>();
    const std::int64_t start = host_.GetClock().FrameCount();
    client->SendUserStatus(ApiClientTest::Succeeded<UserStatusResponse>(outcome),
                           ApiClientTest::Failed(outcome));
    ASSERT_TRUE(Pump([&] { return outcome->Calls() > 0; }));
    EXPECT_EQ(outcome->failures, 1);
    // The first letter is left out so that the match holds for both "Timed out" and "timed out".
    EXPECT_NE(outcome->failureText.find("imed out"), std::string::npos) << outcome->failureText;
    EXPECT_EQ(transport_->sent.size(), 7u);  // the token request and six posts
    // The waits between the six posts add up to 1 + 2 + 4 + 8 + 16 = 31 s, which at 30 frames per
    // second is 930 frames. With a 1 ms sleep per frame and six timeouts of 400 ms, this fits well
    // inside the pump's 20 s.
    EXPECT_GE(host_.GetClock().FrameCount() - start, 31 * 30);
}

TEST_F(ApiClientLoopbackTest, AClosedPortIsANetworkError) {
    const Quillane::Testing::ClosedPort closed;
    auto client = MakeClient(closed.Url("/api"));
    auto outcome = std::make_shared<CallOutcome>();
    client->SendBuyProduct("gown", 1, 7, 1, 1, ApiClientTest::Succeeded<BuyProductResponse>(outcome),
                           ApiClientTest::Failed(outcome));
    ASSERT_TRUE(Pump([&] { return outcome->Calls() > 0; }));
    EXPECT_EQ(outcome->failures, 1);
    // The text given to the caller must describe the error without naming the address that was
    // tried.
    EXPECT_EQ(outcome->failureText.find("127.0.0.1"), std::string::npos) << outcome->failureText;
    // Refused before anything left, so even a purchase is tried six times.
    EXPECT_EQ(transport_->sent.size(), 7u);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
