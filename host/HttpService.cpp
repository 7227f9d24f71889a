#include "host/HttpService.h"

#include "host/Host.h"

#include <utility>

namespace Quillane::Host {

HttpService::~HttpService() {
    Detach();
}

HttpTransport& HttpService::Transport(Context& context) {
    HttpService& service = context.Get<HttpService>();
    if (!service.transport_) service.transport_ = std::make_unique<HttpTransport>();
    return service.Attach(context);
}

HttpTransport& HttpService::Install(HttpSettings settings, Context& context) {
    HttpService& service = context.Get<HttpService>();
    service.transport_ = std::make_unique<HttpTransport>(settings);
    return service.Attach(context);
}

HttpTransport& HttpService::Attach(Context& context) {
    Host* host = context.Find<Host>();
    if (host != host_ || registration_.expired()) {
        Detach();
        if (host) {
            auto registration = std::make_shared<Registration>();
            registration_ = registration;
            host_ = host;
            // The service reads the slot each frame rather than holding the transport, so a
            // replaced transport is polled from the next frame on.
            serviceId_ = host->AddFrameService([&context, registration] {
                if (HttpService* slot = context.Find<HttpService>(); slot && slot->transport_)
                    slot->transport_->Poll();
            });
        }
    }
    return *transport_;
}

void HttpService::Detach() {
    if (!registration_.expired()) host_->RemoveFrameService(serviceId_);
    registration_.reset();
    host_ = nullptr;
    serviceId_ = 0;
}

}  // namespace Quillane::Host
