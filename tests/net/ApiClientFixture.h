#pragma once

#include "host/Host.h"
#include "host/ScopedContext.h"
#include "net/DramaApiClient.h"
#include "tests/net/FakeTransport.h"
#include "tests/net/wire/WireTestSupport.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Quillane::Player::DramaApp::Testing {

// An analytics queue that records what the client did with it.
class RecordingAnalytics : public IAnalyticsSource {
public:
    bool pending = true;
    std::string payload = R"({"list":[{"id":"a1"}]})";
    std::vector<std::vector<std::string>> acknowledged;
    int disabled = 0;

    bool HasPendingAnalytics() override { return pending; }
    std::string GetAnalyticsPayload() override { return payload; }
    void AcknowledgeAnalytics(const std::vector<std::string>& ids) override { acknowledged.push_back(ids); }
    void DisableAnalytics() override { ++disabled; }
};

// What reached the caller of one operation.
struct CallOutcome {
    int successes = 0;
    int failures = 0;
    std::string failureText;
    int Calls() const { return successes + failures; }
};

// A host on the hand-stepped clock and a scripted transport polled as a frame service. The
// token endpoint grants a token; the API answers an empty reply map with "X-Status" 1
// unless `api` says otherwise.
class ApiClientTest : public ::testing::Test {
public:
    static constexpr const char* kApi = "https://api.quillane-test.invalid/v1/api";
    static constexpr const char* kOauth = "https://auth.quillane-test.invalid/oauth/token";
    static constexpr const char* kSecret = "client-secret-9f3e";
    static constexpr const char* kUuid = "0123456789abcdef0123456789abcdef";
    static constexpr const char* kGuid = "f0e1d2c3b4a5968778695a4b3c2d1e0f";
    static constexpr const char* kAccess = "access-token-4b1d";
    static constexpr const char* kPackage = "com.example.story";
    static constexpr const char* kVersion = "1.4.2";

    ApiClientTest() {
        auto fake = std::make_unique<FakeTransport>(host_.GetClock());
        transport_ = fake.get();
        scoped_.Get().Set<RequestTransport>(std::move(fake));
        host_.AddFrameService([this] { transport_->Poll(); });
        transport_->responder = [this](const Host::HttpRequest& request) -> std::optional<Host::HttpReply> {
            if (request.url == kOauth) {
                return Reply(200,
                             std::string(R"({"token_type":"Bearer","expires_in":3600,"access_token":")") +
                                 kAccess + R"(","refresh_token":"r"})");
            }
            return api ? api(request) : ApiReply("{}");
        };
    }

    static ServerSettings Settings() {
        ServerSettings settings;
        settings.apiUrl = kApi;
        settings.oauthUrl = kOauth;
        settings.clientSecret = kSecret;
        return settings;
    }

    std::unique_ptr<DramaApiClient> MakeClient(std::optional<std::string> package = std::string(kPackage),
                                               String version = std::string(kVersion),
                                               std::int32_t appKind = 0, bool withAnalytics = true) {
        return std::make_unique<DramaApiClient>(std::move(package), Settings(), "2", kUuid, kGuid,
                                                std::move(version), withAnalytics ? analytics_ : nullptr,
                                                appKind);
    }

    // A reply body given as JSON text, with "X-Status" 1 and any further headers.
    static Host::HttpReply ApiReply(const std::string& json,
                                    Host::HttpHeaders headers = {{"X-Status", "1"}}) {
        const WireBytes body = MsgpackOf(json);
        return Reply(200, std::string(body.begin(), body.end()), std::move(headers));
    }
    static Host::HttpReply StatusReply(const std::string& status) {
        return Reply(200, "", {{"X-Status", status}});
    }

    // Callbacks that count into a shared outcome.
    template <class R>
    static DramaApiClient::OnSuccess<R> Succeeded(const std::shared_ptr<CallOutcome>& outcome) {
        return [outcome](R) { ++outcome->successes; };
    }
    static DramaApiClient::OnFailure Failed(const std::shared_ptr<CallOutcome>& outcome) {
        return [outcome](std::string text) {
            ++outcome->failures;
            outcome->failureText = std::move(text);
        };
    }

    bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit && !done(); ++i) host_.RunFrame();
        return done();
    }
    void RunFrames(int count) { host_.RunFrames(count); }

    // The posts to the API endpoint, in sending order.
    std::vector<Host::HttpRequest> ApiPosts() const {
        std::vector<Host::HttpRequest> posts;
        for (const auto& sent : transport_->SentRequests()) {
            if (sent.request.url == kApi) posts.push_back(sent.request);
        }
        return posts;
    }
    std::size_t OauthPosts() const { return transport_->SentRequests().size() - ApiPosts().size(); }

    static nlohmann::ordered_json BodyJson(const Host::HttpRequest& request) {
        return nlohmann::ordered_json::from_msgpack(request.body);
    }
    // The API codes of a batch's elements, nil elements left out.
    static std::vector<std::string> Codes(const Host::HttpRequest& request) {
        std::vector<std::string> codes;
        for (const auto& element : BodyJson(request)) {
            if (element.is_object() && element.contains("id"))
                codes.push_back(element["id"].get<std::string>());
        }
        return codes;
    }
    static std::string FirstCode(const Host::HttpRequest& request) {
        const std::vector<std::string> codes = Codes(request);
        return codes.empty() ? std::string() : codes.front();
    }
    // The "X-" headers of a request, in order.
    static std::vector<std::pair<std::string, std::string>> XHeaders(const Host::HttpRequest& request) {
        std::vector<std::pair<std::string, std::string>> fields;
        for (const auto& field : request.headers.Fields()) {
            if (field.name.rfind("X-", 0) == 0) fields.emplace_back(field.name, field.value);
        }
        return fields;
    }

    Host::ScopedContext scoped_;
    Host::Host host_{scoped_.Get()};
    FakeTransport* transport_ = nullptr;
    std::function<std::optional<Host::HttpReply>(const Host::HttpRequest&)> api;
    std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
};

}  // namespace Quillane::Player::DramaApp::Testing
