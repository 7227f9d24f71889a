/*
 * Request only queues; Start sweeps the queue and sends whatever may go. Each reply runs its
 * callback, lowers the active count and calls Start again, so finished requests pull in the
 * waiting ones. The queue and the count live in a shared State that the transport's callbacks hold
 * weakly.
 */
#include "resources/providers/RequestRunner.h"

#include "host/Context.h"
#include "host/HttpService.h"
#include "resources/ResourcesGlobals.h"

#include <utility>

namespace Quillane::Player {

struct RequestRunner::State {
    struct Pending {
        Host::HttpRequest request;
        int limit = 0;
        Callback onDone;
    };

    Host::Context* context = nullptr;
    int active = 0;
    std::deque<Pending> waiting;

    // active does not yet include the request that is asking: with limit 8 it starts at 8 active,
    // as the ninth, and waits at 9.
    static bool MayStart(int active, int limit) { return limit < 1 || active <= limit; }
};

RequestRunner::RequestRunner() : state_(std::make_shared<State>()) {
    // Every later send uses the context that was current here, whichever one is current by then.
    state_->context = &Host::Context::Current();
}

RequestRunner::~RequestRunner() = default;

RequestRunner& RequestRunner::Web() {
    return ResourcesGlobals::Current().webRunner;
}

RequestRunner& RequestRunner::Assets() {
    return ResourcesGlobals::Current().assetRunner;
}

void RequestRunner::Request(Host::HttpRequest request, int limit, Callback onDone) {
    state_->waiting.push_back({std::move(request), limit, std::move(onDone)});
    Start(state_);
}

void RequestRunner::Start(const std::shared_ptr<State>& state) {
    // Each waiting request checks its own limit, as if each waited on its own.
    for (auto it = state->waiting.begin(); it != state->waiting.end();) {
        if (!State::MayStart(state->active, it->limit)) {
            // Passed over, not blocking: with 5 active, a request of limit 4 stays while a later
            // one of limit 8 starts.
            ++it;
            continue;
        }
        State::Pending pending = std::move(*it);
        it = state->waiting.erase(it);
        ++state->active;
        // The loop keeps its iterator across Send, so a reply must not arrive inside that call: it
        // would run Start and change waiting.
        Host::HttpService::Transport(*state->context)
            .Send(std::move(pending.request), [weak = std::weak_ptr<State>(state),
                                               onDone = std::move(pending.onDone)](Host::HttpReply reply) {
                // Keeps the state alive while onDone runs, even if that destroys the runner. Once
                // the runner is gone the lock fails and onDone is not called.
                const std::shared_ptr<State> alive = weak.lock();
                if (!alive) return;
                // The request counts as active until its callback has run, so a retry
                // sent from the callback queues behind the ones already waiting.
                try {
                    if (onDone) onDone(std::move(reply));
                } catch (...) {
                    // The slot is given back before the exception travels on; otherwise it would
                    // stay taken for good.
                    --alive->active;
                    Start(alive);
                    throw;
                }
                --alive->active;
                Start(alive);
            });
    }
}

int RequestRunner::Active() const {
    return state_->active;
}

std::size_t RequestRunner::Waiting() const {
    return state_->waiting.size();
}

}  // namespace Quillane::Player
