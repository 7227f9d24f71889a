#pragma once

#include "host/HttpHeaders.h"
#include "net/connection/OAuthToken.h"
#include "net/connection/ServerStatus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player::DramaApp {

// When a failed post may be sent again.
enum class RetryPolicy {
    // After any transport failure or HTTP error status: for requests the server may apply
    // twice without harm (reads, saves that overwrite, reports).
    Resend,
    // Only when the failed post cannot have reached the server (connection refused, name not
    // resolved, TLS handshake failed): for purchases, exchanges, bonuses and plays, which a
    // lost reply or a 5xx must not apply twice. Token requests are retried either way.
    OnlyWhenNotSent,
};

// The HTTP layer under the API client: posts an encoded batch to the API endpoint with a
// bearer token, fetches that token by password grant with the install's identifiers,
// retries failures with growing waits, and reads the server's "X-Status" header. It knows
// nothing of records: the body passes through unchanged.
//
// A request keeps working after the connection object is gone (the API client may replace
// it meanwhile); its callbacks are called on the main loop, never inside SendRequest.
class DramaServerConnection {
public:
    using OnResult = std::function<void(std::vector<std::uint8_t> body, Host::HttpHeaders headers)>;
    using OnFailure = std::function<void(ServerStatus status, std::string text)>;

    static constexpr std::int32_t kRetryCount = 5;

    // Stores the fields; no traffic, no token yet. A null package is sent as "".
    DramaServerConnection(std::optional<std::string> package, std::string host, std::string oauthHost,
                          std::string clientId, std::string clientSecret, std::string uuid, std::string guid,
                          std::int32_t appType);
    DramaServerConnection(const DramaServerConnection&) = delete;
    DramaServerConnection& operator=(const DramaServerConnection&) = delete;

    // Posts request to the API endpoint with headers (plus "Content-Type", "Accept" and the
    // bearer "Authorization", which replace the caller's), getting a token first when there
    // is none. Transport failures and failed token requests share 5 retries, after waits of
    // 1, 2, 4, 8 and 16 s; a status failure is never retried. Exactly one callback runs, once:
    // onResult with the reply's body and headers, or onFailure with a status and a text.
    void SendRequest(std::optional<Host::HttpHeaders> headers, std::vector<std::uint8_t> request,
                     OnResult onResult, OnFailure onFailure, RetryPolicy retry = RetryPolicy::Resend);

    // Obtains a token unless one is held; onFinished runs when the attempt ends, with or
    // without a token (see Token()).
    void RequestOauth(std::function<void()> onFinished);

    const std::optional<OAuthToken>& Token() const;

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Quillane::Player::DramaApp
