#pragma once

#include "host/Context.h"
#include "host/HttpSettings.h"
#include "host/HttpTransport.h"

#include <cstdint>
#include <memory>

namespace Quillane::Host {

class Host;

// The one HTTP transport of a context. It is made on first use and polled once per frame
// as a frame service of the context's host, so every request completes from a frame's
// service pass. Without a host nothing polls it; a test then calls Poll itself.
class HttpService {
public:
    HttpService() = default;
    // Stops polling; transfers in flight are abandoned without their callbacks.
    ~HttpService();
    HttpService(const HttpService&) = delete;
    HttpService& operator=(const HttpService&) = delete;

    // The current context's transport, registered with the context's current host.
    static HttpTransport& Transport(Context& context = Context::Current());
    // Replaces the context's transport by one with these settings (time-outs, size bounds);
    // the requests of the old one are abandoned.
    static HttpTransport& Install(HttpSettings settings, Context& context = Context::Current());

private:
    HttpTransport& Attach(Context& context);
    void Detach();

    // Held by the registered frame service: it expires when the host that runs the
    // service is destroyed, even if a later host takes the same address.
    struct Registration {};

    std::unique_ptr<HttpTransport> transport_;
    Host* host_ = nullptr;
    std::uint64_t serviceId_ = 0;
    std::weak_ptr<Registration> registration_;
};

}  // namespace Quillane::Host
