#pragma once

#include "host/HttpReply.h"
#include "host/HttpRequest.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>

namespace Quillane::Player {

// Runs GET requests through the context's transport with a bound on how many are in
// flight: a request starts while active is at most its limit (so limit + 1 run at once),
// a limit below 1 never waits, and the others wait their turn in arrival order. Every
// request gets exactly one callback, always from the transport's per-frame poll.
//
// There is one runner for all web providers and one for all asset caches of a context.
class RequestRunner {
public:
    using Callback = std::function<void(Host::HttpReply reply)>;

    RequestRunner();
    ~RequestRunner();
    RequestRunner(const RequestRunner&) = delete;
    RequestRunner& operator=(const RequestRunner&) = delete;

    static RequestRunner& Web();
    static RequestRunner& Assets();

    void Request(Host::HttpRequest request, int limit, Callback onDone);

    int Active() const;
    std::size_t Waiting() const;

private:
    struct State;
    static void Start(const std::shared_ptr<State>& state);

    // Shared with the transport's callbacks, which must not reach a runner that is gone.
    std::shared_ptr<State> state_;
};

}  // namespace Quillane::Player
