#include "net/connection/HttpRequestTransport.h"

#include <utility>

namespace Quillane::Player::DramaApp {

void HttpRequestTransport::Send(Host::HttpRequest request, Host::HttpCallback onComplete) {
    transport_.Send(std::move(request), std::move(onComplete));
}

}  // namespace Quillane::Player::DramaApp
