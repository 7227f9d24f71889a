#include "net/connection/DramaServerConnection.h"
#include "host/AsciiText.h"

#include "host/Log.h"
#include "host/Step.h"
#include "net/connection/ConnectionRunner.h"
#include "net/connection/FormEncoding.h"

#include <charconv>
#include <utility>
#include <variant>

namespace Quillane::Player::DramaApp {

struct DramaServerConnection::State {
    std::optional<std::string> package;
    std::string host;
    std::string oauthHost;
    std::string clientId;
    std::string clientSecret;
    std::string uuid;
    std::string guid;
    std::int32_t appType = 0;
    std::optional<OAuthToken> token;
};

namespace {

using State = DramaServerConnection::State;

// One request's retry context: what it sends, where its answer goes, what it has left.
struct Attempt {
    std::shared_ptr<State> state;
    Host::HttpHeaders headers;
    std::vector<std::uint8_t> request;
    DramaServerConnection::OnResult onResult;
    DramaServerConnection::OnFailure onFailure;
    RetryPolicy retry = RetryPolicy::Resend;
    std::int32_t retryCount = DramaServerConnection::kRetryCount;
    float waitTime = 0.0f;
};
using AttemptPtr = std::shared_ptr<Attempt>;

void SendRequestWithRetry(const AttemptPtr& attempt);

// The host part of an http(s) URL, without user information or port.
std::string_view UrlHost(std::string_view url) {
    const auto scheme = url.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view rest = url.substr(scheme + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    if (!rest.empty() && rest.front() == '[') return rest.substr(0, rest.find(']') + 1);
    return rest.substr(0, rest.find(':'));
}

// Replaces every occurrence of needle (ASCII case ignored) in text.
void ReplaceAll(std::string& text, std::string_view needle, std::string_view with) {
    if (needle.empty()) return;
    std::size_t at = 0;
    while (at + needle.size() <= text.size()) {
        bool same = true;
        for (std::size_t i = 0; i < needle.size() && same; ++i)
            same = Host::LowerAscii(text[at + i]) == Host::LowerAscii(needle[i]);
        if (same) {
            text.replace(at, needle.size(), with);
            at += with.size();
        } else {
            ++at;
        }
    }
}

// Transport texts name the server ("Could not resolve host: ..."); its address is a setting
// that stays out of the log and of failure texts shown to the reader.
std::string WithoutAddress(std::string text, std::string_view url) {
    ReplaceAll(text, url, "<server>");
    ReplaceAll(text, UrlHost(url), "<server>");
    return text;
}

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

void Fail(const AttemptPtr& attempt, ServerStatus status, std::string text) {
    // Exactly once: the callback is taken out before it runs.
    DramaServerConnection::OnFailure onFailure = std::exchange(attempt->onFailure, nullptr);
    attempt->onResult = nullptr;
    if (onFailure) onFailure(status, std::move(text));
}

void Succeed(const AttemptPtr& attempt, std::vector<std::uint8_t> body, Host::HttpHeaders headers) {
    DramaServerConnection::OnResult onResult = std::exchange(attempt->onResult, nullptr);
    attempt->onFailure = nullptr;
    if (onResult) onResult(std::move(body), std::move(headers));
}

Host::Step RetryAfter(float seconds, AttemptPtr attempt) {
    co_await Host::WaitSeconds(seconds);
    SendRequestWithRetry(attempt);
}

void WaitAndRetry(const AttemptPtr& attempt) {
    ConnectionRunner* runner = ConnectionRunner::Find();
    if (runner == nullptr) {
        SendRequestWithRetry(attempt);
        return;
    }
    attempt->waitTime = attempt->waitTime == 0.0f ? 1.0f : attempt->waitTime * 2.0f;
    runner->StartStep(RetryAfter(attempt->waitTime, attempt));
}

// One retry from the request's budget, or its final failure when the budget is spent.
void TakeRetry(const AttemptPtr& attempt, ServerStatus finalStatus, std::string finalText) {
    const std::int32_t left = attempt->retryCount;
    if (left < 1) {
        Fail(attempt, finalStatus, std::move(finalText));
        return;
    }
    attempt->retryCount = left - 1;
    WaitAndRetry(attempt);
}

void ApplyStatusRule(const AttemptPtr& attempt, std::vector<std::uint8_t> body, Host::HttpHeaders headers) {
    const std::string* header = headers.Find("X-Status");
    if (header == nullptr || header->empty()) {
        Succeed(attempt, std::move(body), std::move(headers));
        return;
    }
    const std::string raw = *header;
    std::int32_t value = 0;
    const char* end = raw.data() + raw.size();
    const auto [last, error] = std::from_chars(raw.data(), end, value);
    const std::optional<ServerStatus> status =
        error == std::errc() && last == end ? ServerStatusFromValue(value) : std::nullopt;
    if (!status) {
        Fail(attempt, ServerStatus::InvalidResponse, "Incorrect X_RESPONSE_STATUS: " + raw);
        return;
    }
    if (*status == ServerStatus::Ok) {
        Succeed(attempt, std::move(body), std::move(headers));
        return;
    }
    if (*status == ServerStatus::TokenInvalid) attempt->state->token.reset();
    Fail(attempt, *status, "X_RESPONSE_STATUS: " + std::string(ServerStatusName(*status)));
}

void RequestOauth(const std::shared_ptr<State>& state, std::function<void()> onFinished) {
    if (state->token) {
        onFinished();
        return;
    }
    ConnectionRunner& runner = ConnectionRunner::GetOrCreate();
    const std::string appType = std::to_string(state->appType);
    const std::string form = EncodeForm({
        {"grant_type", "password"},
        {"client_id", state->clientId},
        {"client_secret", state->clientSecret},
        {"username", state->uuid},
        {"password", state->guid},
        {"package_name", state->package.value_or("")},
        {"app_type_id", appType},
        {"scope", "*"},
    });
    Host::HttpHeaders headers{{"Content-Type", "application/x-www-form-urlencoded"}};
    auto finished = std::make_shared<std::function<void()>>(std::move(onFinished));
    runner.Request(
        state->oauthHost, Bytes(form), std::move(headers),
        [state, finished](std::vector<std::uint8_t> body, Host::HttpHeaders) {
            OAuthToken::Decoded decoded =
                OAuthToken::Decode(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
            if (auto* token = std::get_if<OAuthToken>(&decoded)) {
                state->token = std::move(*token);
            } else {
                state->token.reset();
                if (const auto* refused = std::get_if<OAuthToken::ServerError>(&decoded)) {
                    Host::Log::Error("Oauth error: " + refused->error);
                } else {
                    Host::Log::Error("Oauth token reply unreadable: " +
                                     std::get<OAuthToken::Unreadable>(decoded).reason);
                }
            }
            (*finished)();
        },
        [state, finished](RequestFailure failure) {
            state->token.reset();
            Host::Log::Warning(WithoutAddress(std::move(failure.text), state->oauthHost));
            (*finished)();
        });
}

void SendRequestWithRetry(const AttemptPtr& attempt) {
    const std::shared_ptr<State>& state = attempt->state;
    if (!state->token) {
        RequestOauth(state, [attempt] {
            if (attempt->state->token) {
                SendRequestWithRetry(attempt);
            } else {
                TakeRetry(attempt, ServerStatus::TokenInvalid, "Oauth failed");
            }
        });
        return;
    }
    attempt->headers.Set("Authorization", "Bearer " + state->token->accessToken);
    ConnectionRunner::GetOrCreate().Request(
        state->host, attempt->request, attempt->headers,
        [attempt](std::vector<std::uint8_t> body, Host::HttpHeaders headers) {
            ApplyStatusRule(attempt, std::move(body), std::move(headers));
        },
        [attempt](RequestFailure failure) {
            std::string text = WithoutAddress(std::move(failure.text), attempt->state->host);
            if (attempt->retry == RetryPolicy::OnlyWhenNotSent && !failure.notSent) {
                Fail(attempt, ServerStatus::NetworkError, std::move(text));
                return;
            }
            TakeRetry(attempt, ServerStatus::NetworkError, std::move(text));
        });
}

}  // namespace

DramaServerConnection::DramaServerConnection(std::optional<std::string> package, std::string host,
                                             std::string oauthHost, std::string clientId,
                                             std::string clientSecret, std::string uuid, std::string guid,
                                             std::int32_t appType)
    : state_(std::make_shared<State>(State{std::move(package), std::move(host), std::move(oauthHost),
                                           std::move(clientId), std::move(clientSecret), std::move(uuid),
                                           std::move(guid), appType, std::nullopt})) {}

void DramaServerConnection::SendRequest(std::optional<Host::HttpHeaders> headers,
                                        std::vector<std::uint8_t> request, OnResult onResult,
                                        OnFailure onFailure, RetryPolicy retry) {
    auto attempt = std::make_shared<Attempt>();
    attempt->state = state_;
    attempt->headers = headers ? std::move(*headers) : Host::HttpHeaders();
    attempt->headers.Set("Content-Type", "application/x-msgpack");
    attempt->headers.Set("Accept", "application/json");
    attempt->request = std::move(request);
    attempt->onResult = std::move(onResult);
    attempt->onFailure = std::move(onFailure);
    attempt->retry = retry;
    SendRequestWithRetry(attempt);
}

void DramaServerConnection::RequestOauth(std::function<void()> onFinished) {
    DramaApp::RequestOauth(state_, std::move(onFinished));
}

const std::optional<OAuthToken>& DramaServerConnection::Token() const {
    return state_->token;
}

}  // namespace Quillane::Player::DramaApp
