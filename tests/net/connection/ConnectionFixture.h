/*
 * Lets a test drive one connection through simulated frames, with no network and no real waiting.
 * The fixture registers a scripted transport in a scoped context and has the host poll it as a
 * frame service, so a request sent in one frame is answered in a later one. Tests replace oauth or
 * api to script the answers, start a request with Send, step frames with RunUntil, then read the
 * Outcome and the transport's log of sent requests.
 */
#pragma once

#include "host/Host.h"
#include "host/ScopedContext.h"
#include "net/connection/ConnectionRunner.h"
#include "net/connection/DramaServerConnection.h"
#include "tests/net/FakeTransport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Quillane::Player::DramaApp::Testing {

// A host on the hand-stepped clock, a scripted transport polled as a frame service, and one
// connection. By default the token endpoint grants a token and the API answers "X-Status" 1.
class ConnectionTest : public ::testing::Test {
protected:
    static constexpr const char* kApi = "https://api.quillane-test.invalid/v1/api";
    static constexpr const char* kOauth = "https://auth.quillane-test.invalid/oauth/token";
    // Holds a space and reserved characters, so a form sent without percent-encoding shows up in
    // the tests.
    static constexpr const char* kSecret = "client secret&=+*/";
    static constexpr const char* kUuid = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kGuid = "f0e1d2c3b4a5968778695a4b3c2d1e0f";
    static constexpr const char* kAccess = "access-token-4b1d";
    static constexpr const char* kRefresh = "refresh-token-77aa";

    struct Outcome {
        // Counts both callbacks together, so a request that reports twice, or reports both success
        // and failure, ends above 1.
        int calls = 0;
        bool result = false;
        ServerStatus status = ServerStatus::Ok;
        std::string text;
        std::string body;
        Host::HttpHeaders headers;
        std::int64_t frame = -1;
    };

    ConnectionTest() {
        auto fake = std::make_unique<FakeTransport>(host_.GetClock());
        // The context takes ownership below; this plain pointer is usable only while the context
        // keeps the transport.
        transport_ = fake.get();
        scoped_.Get().Set<RequestTransport>(std::move(fake));
        host_.AddFrameService([this] { transport_->Poll(); });
        transport_->responder = [this](const Host::HttpRequest& request) -> std::optional<Host::HttpReply> {
            // Only an exact match with kOauth counts as a token request; any other URL goes to the
            // API script.
            if (request.url == kOauth) return oauth ? oauth() : TokenReply();
            return api ? api(request) : Reply(200, "reply", {{"X-Status", "1"}});
        };
    }

    static std::string TokenJson() {
        return std::string(R"({"is_init":1,"token_type":"Bearer","expires_in":3600,"access_token":")") +
               kAccess + R"(","refresh_token":")" + kRefresh + R"("})";
    }
    static Host::HttpReply TokenReply() { return Reply(200, TokenJson()); }

    std::unique_ptr<DramaServerConnection> MakeConnection(
        std::optional<std::string> package = "com.example.story") {
        return std::make_unique<DramaServerConnection>(std::move(package), kApi, kOauth, "2", kSecret, kUuid,
                                                       kGuid, 1);
    }

    std::shared_ptr<Outcome> Send(RetryPolicy retry = RetryPolicy::Resend,
                                  std::optional<Host::HttpHeaders> headers = {}, std::string body = "batch") {
        // Shared with both callbacks, so a reply that arrives after the test has let go of the
        // outcome still has somewhere to write.
        auto outcome = std::make_shared<Outcome>();
        const Host::Clock& clock = host_.GetClock();
        connection_->SendRequest(
            std::move(headers), std::vector<std::uint8_t>(body.begin(), body.end()),
            [outcome, &clock](std::vector<std::uint8_t> reply, Host::HttpHeaders replyHeaders) {
                ++outcome->calls;
                outcome->result = true;
                outcome->body.assign(reply.begin(), reply.end());
                outcome->headers = std::move(replyHeaders);
                outcome->frame = clock.FrameCount();
            },
            [outcome, &clock](ServerStatus status, std::string text) {
                ++outcome->calls;
                outcome->status = status;
                outcome->text = std::move(text);
                outcome->frame = clock.FrameCount();
            },
            retry);
        return outcome;
    }

    // Runs frames until done holds (true) or limit frames have run (false).
    bool RunUntil(const std::function<bool()>& done, int limit = 2000) {
        // done is asked before each frame, so a condition that already holds costs no frame. A
        // condition that is never true runs exactly limit frames, which tests use to show that
        // nothing more happens.
        for (int i = 0; i < limit && !done(); ++i) host_.RunFrame();
        return done();
    }
    bool RunUntilDone(const std::shared_ptr<Outcome>& outcome, int limit = 2000) {
        return RunUntil([&] { return outcome->calls > 0; }, limit);
    }

    // Frames in which posts to url were sent.
    std::vector<std::int64_t> FramesTo(const std::string& url) const {
        std::vector<std::int64_t> frames;
        // The log keeps each attempt, so a retried post contributes one frame per attempt.
        for (const auto& sent : transport_->SentRequests()) {
            if (sent.request.url == url) frames.push_back(sent.frame);
        }
        return frames;
    }
    std::size_t PostsTo(const std::string& url) const { return FramesTo(url).size(); }

    Host::ScopedContext scoped_;
    // Built from scoped_, so it has to be declared after it; destruction then runs the other way
    // round.
    Host::Host host_{scoped_.Get()};
    FakeTransport* transport_ = nullptr;
    // Scripts: the token endpoint's reply, the API's reply; unset means the defaults.
    std::function<std::optional<Host::HttpReply>()> oauth;
    std::function<std::optional<Host::HttpReply>(const Host::HttpRequest&)> api;
    // Made by its member initialiser, before the constructor body registers the transport, so
    // building a connection must not need one.
    std::unique_ptr<DramaServerConnection> connection_ = MakeConnection();
};

}  // namespace Quillane::Player::DramaApp::Testing
