#pragma once

#include "host/HttpTransport.h"

namespace Quillane::Player::DramaApp {

// What the connection's runner posts through: the process's HTTP transport in the program
// (HttpRequestTransport), a scripted one in tests. It lives in the context's slot of this
// type. Send must never call onComplete from inside itself.
class RequestTransport {
public:
    virtual ~RequestTransport() = default;
    virtual void Send(Host::HttpRequest request, Host::HttpCallback onComplete) = 0;
};

}  // namespace Quillane::Player::DramaApp
