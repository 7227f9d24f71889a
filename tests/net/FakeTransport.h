#pragma once

#include "host/Clock.h"
#include "net/connection/RequestTransport.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player::DramaApp::Testing {

// A scripted transport: every request sent is logged with the frame it was sent in, and is
// answered on a later Poll (a frame service) by the responder. A responder that returns
// nothing holds the request, and is asked again at the next Poll.
class FakeTransport : public RequestTransport {
public:
    struct Sent {
        Host::HttpRequest request;
        std::int64_t frame = 0;
    };
    using Responder = std::function<std::optional<Host::HttpReply>(const Host::HttpRequest& request)>;

    explicit FakeTransport(const Host::Clock& clock) : clock_(clock) {}

    void Send(Host::HttpRequest request, Host::HttpCallback onComplete) override {
        sent_.push_back({request, clock_.FrameCount()});
        pending_.push_back({std::move(request), std::move(onComplete)});
    }

    void Poll() {
        std::deque<Pending> waiting;
        waiting.swap(pending_);
        while (!waiting.empty()) {
            Pending next = std::move(waiting.front());
            waiting.pop_front();
            std::optional<Host::HttpReply> reply = responder ? responder(next.request) : std::nullopt;
            if (!reply) {
                pending_.push_back(std::move(next));
                continue;
            }
            next.onComplete(std::move(*reply));
        }
    }

    Responder responder;
    const std::vector<Sent>& SentRequests() const { return sent_; }
    std::size_t Held() const { return pending_.size(); }

private:
    struct Pending {
        Host::HttpRequest request;
        Host::HttpCallback onComplete;
    };

    const Host::Clock& clock_;
    std::vector<Sent> sent_;
    std::deque<Pending> pending_;
};

// Replies a test scripts with.
inline Host::HttpReply Reply(int status, std::string body, Host::HttpHeaders headers = {}) {
    Host::HttpReply reply;
    reply.status = status;
    reply.body.assign(body.begin(), body.end());
    reply.headers = std::move(headers);
    if (status >= 400) reply.errorText = "HTTP/1.1 " + std::to_string(status);
    return reply;
}

inline Host::HttpReply NetworkFailure(std::string text, bool notSent) {
    Host::HttpReply reply;
    reply.networkError = true;
    reply.notSent = notSent;
    reply.errorText = std::move(text);
    return reply;
}

}  // namespace Quillane::Player::DramaApp::Testing
