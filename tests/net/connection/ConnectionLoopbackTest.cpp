/*
 * Runs the connection over real HTTP against a server on the same machine, checking actual bytes,
 * headers and socket errors. The fixture polls the HTTP transport once per frame, and SendAndWait
 * alternates frames with short sleeps. Two clocks are therefore in play: retry waits count frames,
 * while the deadline and the HTTP timeouts count real time. The server logs the requests it gets,
 * and the tests read that log.
 */
#include "host/Host.h"
#include "host/HttpTransport.h"
#include "host/ScopedContext.h"
#include "net/connection/DramaServerConnection.h"
#include "net/connection/HttpRequestTransport.h"
#include "tests/support/ClosedPort.h"
#include "tools/server/ServerCore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>

namespace Quillane::Player::DramaApp {
namespace {

using namespace std::chrono_literals;
using Quillane::Server::Fault;
using Quillane::Server::Pack;

constexpr const char* kUuid = "0123456789abcdef0123456789abcdef";
constexpr const char* kGuid = "f0e1d2c3b4a5968778695a4b3c2d1e0f";

// Keeps a stuck attempt short next to SendAndWait's 20 s limit: six connects that each use the
// full 2 s take 12 s.
Host::HttpSettings ShortTimeouts() {
    Host::HttpSettings settings;
    settings.connectTimeout = 2s;
    settings.totalTimeout = 5s;
    return settings;
}

// The connection over the real transport, polled as a frame service, against the loopback
// stand-in for the maker's server.
class ConnectionLoopbackTest : public ::testing::Test {
protected:
    ConnectionLoopbackTest() {
        // The context owns only the adapter; the HTTP transport behind it is the fixture's http_,
        // which the frame service polls directly.
        scoped_.Get().Set<RequestTransport>(std::make_unique<HttpRequestTransport>(http_));
        host_.AddFrameService([this] { http_.Poll(); });
        server_.SetReply("050001", Pack(std::map<std::string, int>{{"point", 5}, {"ticket", 2}}));
    }

    std::unique_ptr<DramaServerConnection> Connect(std::string apiUrl) {
        return std::make_unique<DramaServerConnection>("com.example.story", std::move(apiUrl),
                                                       server_.OauthUrl(), "2", "loopback-client-secret",
                                                       kUuid, kGuid, 1);
    }

    struct Outcome {
        bool done = false;
        bool result = false;
        ServerStatus status = ServerStatus::Ok;
        std::string text;
        std::vector<std::uint8_t> body;
    };

    Outcome SendAndWait(DramaServerConnection& connection) {
        Outcome outcome;
        // A batch is a list of maps; this one has a single entry, whose id names the reply set in
        // the constructor.
        const auto batch = Pack(std::vector<std::map<std::string, std::string>>{{{"id", "050001"}}});
        connection.SendRequest(
            {}, std::vector<std::uint8_t>(batch.begin(), batch.end()),
            [&](std::vector<std::uint8_t> body, Host::HttpHeaders) {
                outcome = {true, true, ServerStatus::Ok, "", std::move(body)};
            },
            [&](ServerStatus status, std::string text) {
                outcome = {true, false, status, std::move(text), {}};
            });
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!outcome.done && std::chrono::steady_clock::now() < deadline) {
            host_.RunFrame();
            // Gives the sockets real time to progress between frames. The 930 frames of a full
            // series of retry waits cost about a second at 1 ms each.
            std::this_thread::sleep_for(1ms);
        }
        // On a timeout this records a failure without stopping, and the caller gets an outcome
        // whose result is false.
        EXPECT_TRUE(outcome.done);
        return outcome;
    }

    Host::ScopedContext scoped_;
    Host::Host host_{scoped_.Get()};
    Quillane::Server::ServerCore server_;
    Host::HttpTransport http_{ShortTimeouts()};
};

TEST_F(ConnectionLoopbackTest, GrantsATokenThenPostsTheBatch) {
    auto connection = Connect(server_.ApiUrl());
    const Outcome outcome = SendAndWait(*connection);
    ASSERT_TRUE(outcome.result) << outcome.text;
    const auto reply =
        msgpack::unpack(reinterpret_cast<const char*>(outcome.body.data()), outcome.body.size());
    const auto status = reply.get().as<std::map<std::string, std::map<std::string, int>>>();
    EXPECT_EQ(status.at("050001").at("point"), 5);

    const std::vector<Quillane::Server::LoggedRequest> requests = server_.Requests();
    // One token post and one batch post, in that order; a retry or a second token request would
    // change the count.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/oauth/token");
    // The whole body is compared as one string, so the order of the fields is part of the check.
    EXPECT_EQ(requests[0].body,
              std::string("grant_type=password&client_id=2&client_secret=loopback-client-secret&username=") +
                  kUuid + "&password=" + kGuid + "&package_name=com.example.story&app_type_id=1&scope=%2A");
    EXPECT_FALSE(requests[0].headers.Contains("Authorization"));
    EXPECT_EQ(requests[1].path, "/api");
    EXPECT_EQ(requests[1].codes, std::vector<std::string>{"050001"});
    EXPECT_EQ(*requests[1].headers.Find("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(*requests[1].headers.Find("Accept"), "application/json");
    ASSERT_TRUE(connection->Token().has_value());
    EXPECT_EQ(*requests[1].headers.Find("Authorization"), "Bearer " + connection->Token()->accessToken);
    EXPECT_TRUE(server_.IsRegistered(kUuid));
}

TEST_F(ConnectionLoopbackTest, ServerStatusesArriveAsFailures) {
    auto connection = Connect(server_.ApiUrl());
    Server::Fault maintenance;
    maintenance.xStatus = 100;
    // The fault has to end with the first request, as the two requests after it expect other
    // outcomes.
    maintenance.times = 1;
    server_.SetFault("050001", maintenance);
    const Outcome down = SendAndWait(*connection);
    EXPECT_EQ(down.status, ServerStatus::Maintenance);
    EXPECT_EQ(down.text, "X_RESPONSE_STATUS: Maintenance");

    // A revoked token is dropped; the next request is granted a new one.
    server_.RevokeTokens();
    const Outcome revoked = SendAndWait(*connection);
    EXPECT_EQ(revoked.status, ServerStatus::TokenInvalid);
    EXPECT_FALSE(connection->Token().has_value());
    EXPECT_TRUE(SendAndWait(*connection).result);
}

TEST_F(ConnectionLoopbackTest, UnreachableServerIsANetworkErrorWithoutItsAddress) {
    const Quillane::Testing::ClosedPort closed;
    // Only the API address is dead. The token still comes from the live server, so the failure
    // reported is NetworkError and not a failed token request.
    auto connection = Connect(closed.Url("/api"));

    // The bound checked against this frame is a minimum: 31 s at 30 frames a second is 930 frames,
    // and real connection attempts add frames of their own.
    const std::int64_t start = host_.GetClock().FrameCount();
    const Outcome outcome = SendAndWait(*connection);
    EXPECT_EQ(outcome.status, ServerStatus::NetworkError);
    EXPECT_EQ(outcome.text.find("127.0.0.1"), std::string::npos) << outcome.text;
    EXPECT_NE(outcome.text.find("<server>"), std::string::npos) << outcome.text;
    // Five waits of 1 + 2 + 4 + 8 + 16 s on the frame clock.
    EXPECT_GE(host_.GetClock().FrameCount() - start, 31 * 30);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
