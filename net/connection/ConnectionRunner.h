#pragma once

#include "host/Component.h"
#include "host/HttpHeaders.h"
#include "host/Step.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quillane::Player::DramaApp {

// Why a post failed: the transport's text, and whether the request may have reached the
// server (false only when it failed before any of it left).
struct RequestFailure {
    std::string text;
    bool notSent = false;
};

// Runs the server posts of every connection, one step each, on the scene object
// "DramaServer Connection" (one per process, made on first need). A post waits while more
// than maxInFlight are in flight, so with maxInFlight 1 two posts run at once and a third
// waits for one of them to finish.
class ConnectionRunner : public Host::Component {
public:
    static constexpr std::string_view kObjectName = "DramaServer Connection";

    using OnLoaded = std::function<void(std::vector<std::uint8_t> body, Host::HttpHeaders headers)>;
    using OnFail = std::function<void(RequestFailure failure)>;

    std::int32_t maxInFlight = 0;
    std::int32_t inFlight = 0;  // started and not yet finished

    // Posts body to url with headers. Later, on the main loop, exactly one callback runs:
    // onLoaded with the reply on HTTP success, onFail on a network error or an HTTP error
    // status. A runner destroyed meanwhile calls neither.
    void Request(std::string url, std::vector<std::uint8_t> post, Host::HttpHeaders headers,
                 OnLoaded onLoaded, OnFail onFail);

    // The current context's runner, or nullptr when there is none (never made, or destroyed).
    static ConnectionRunner* Find();
    // The current runner, or a new one (maxInFlight 1) on a new root object of the current host.
    static ConnectionRunner& GetOrCreate();

private:
    Host::Step Run(std::string url, std::vector<std::uint8_t> post, Host::HttpHeaders headers,
                   OnLoaded onLoaded, OnFail onFail);
};

}  // namespace Quillane::Player::DramaApp
