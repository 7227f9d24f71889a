#pragma once

#include "host/HttpReply.h"
#include "host/HttpRequest.h"
#include "host/HttpSettings.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Quillane::Host {

using HttpRequestId = std::uint64_t;
using HttpCallback = std::function<void(HttpReply reply)>;

// The one HTTP transport of the process, over libcurl's multi interface. Nothing runs on a
// thread of ours: Poll, called once per frame on the main thread, moves every transfer on and
// calls the callbacks of the finished ones.
//
// Every request gets exactly one callback call, from Poll and never from inside Send, unless
// it is cancelled first. A request that is refused up front (not http or https, a header that
// could split the request) fails on the next Poll without touching the network.
// Request bodies and header values are never logged.
class HttpTransport {
public:
    explicit HttpTransport(HttpSettings settings = {});
    // Abandons the transfers in flight; their callbacks are not called.
    ~HttpTransport();
    HttpTransport(const HttpTransport&) = delete;
    HttpTransport& operator=(const HttpTransport&) = delete;

    HttpRequestId Send(HttpRequest request, HttpCallback onComplete);
    // Stops the request; its callback will not be called. False when the request already
    // completed or was never sent.
    bool Cancel(HttpRequestId id);
    // Callbacks may send and cancel requests; a request sent from a callback completes on a
    // later Poll. A callback must not destroy the transport.
    void Poll();

    // Requests sent and not yet completed or cancelled.
    std::size_t Pending() const;
    const HttpSettings& Settings() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Quillane::Host
