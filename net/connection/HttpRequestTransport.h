#pragma once

#include "host/HttpTransport.h"
#include "net/connection/RequestTransport.h"

namespace Quillane::Player::DramaApp {

// Posts through the process's HTTP transport, which its owner polls once a frame. The
// transport must outlive this object.
class HttpRequestTransport : public RequestTransport {
public:
    explicit HttpRequestTransport(Host::HttpTransport& transport) : transport_(transport) {}
    void Send(Host::HttpRequest request, Host::HttpCallback onComplete) override;

private:
    Host::HttpTransport& transport_;
};

}  // namespace Quillane::Player::DramaApp
