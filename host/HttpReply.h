#pragma once

#include "host/HttpHeaders.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Host {

// The outcome of one request. A network error means no usable reply arrived (refused request,
// connect failure, time-out, cut connection, a reply over the size bound): the status is 0 and
// body and headers are empty. An HTTP error status (400 and above) is a failure too, but its
// status, body and headers are kept.
struct HttpReply {
    bool networkError = false;
    // A network error that came before any of the request left: refused up front, the name
    // not resolved, the connection refused, the TLS handshake failed. Such a request cannot
    // have reached the server, so even one that must not be applied twice may be sent again.
    bool notSent = false;
    std::string errorText;  // set on every failure
    int status = 0;
    std::vector<std::uint8_t> body;
    HttpHeaders headers;  // of the final reply, after any redirect

    bool IsHttpError() const { return !networkError && status >= 400; }
    bool Failed() const { return networkError || status >= 400; }
};

}  // namespace Quillane::Host
