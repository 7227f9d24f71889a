/*
 * Finds or creates the one runner of the current context and carries each post through waiting,
 * sending and reporting. Request starts a step that waits for room, counts itself in inFlight,
 * hands the post to the RequestTransport and resumes with its reply. One of the two callbacks then
 * gets the result, and the count drops once that callback is done.
 */
#include "net/connection/ConnectionRunner.h"

#include "host/Completion.h"
#include "host/Context.h"
#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/Host.h"
#include "net/NetGlobals.h"
#include "net/connection/RequestTransport.h"

#include <utility>

namespace Quillane::Player::DramaApp {
ConnectionRunner* ConnectionRunner::Find() {
    const NetGlobals* globals = NetGlobals::Find();
    if (globals == nullptr) return nullptr;
    ConnectionRunner* runner = globals->runner.Get();
    // The object is tested as well as the component, so a runner whose object is being destroyed
    // counts as gone and GetOrCreate makes a new one.
    return runner != nullptr && !runner->IsDestroying() && !runner->Object().IsDestroying() ? runner
                                                                                            : nullptr;
}

ConnectionRunner& ConnectionRunner::GetOrCreate() {
    if (ConnectionRunner* runner = Find()) return *runner;
    ConnectionRunner& runner =
        Host::GameObject::Create(std::string(kObjectName)).AddComponent<ConnectionRunner>();
    // The field starts at 0, which the wait in Run treats as no limit; 1 turns the limit on.
    runner.maxInFlight = 1;
    // Stored so that the next Find returns this runner; without it each GetOrCreate would build
    // another object with its own count.
    NetGlobals::Current().runner = &runner;
    return runner;
}

void ConnectionRunner::Request(std::string url, std::vector<std::uint8_t> post, Host::HttpHeaders headers,
                               OnLoaded onLoaded, OnFail onFail) {
    // Run takes its arguments by value, so they live in the step and outlast the caller across the
    // awaits.
    StartStep(
        Run(std::move(url), std::move(post), std::move(headers), std::move(onLoaded), std::move(onFail)));
}

Host::Step ConnectionRunner::Run(std::string url, std::vector<std::uint8_t> post, Host::HttpHeaders headers,
                                 OnLoaded onLoaded, OnFail onFail) {
    while (maxInFlight >= 1 && inFlight > maxInFlight) co_await Host::NextFrame();
    // No await stands between the test and this line, so another step on the main loop cannot slip
    // in and take the same place.
    ++inFlight;
    // Counted until the callbacks have run, even when one throws.
    struct Finished {
        // A reference, so the destructor lowers the runner's own counter and not a copy.
        std::int32_t& count;
        ~Finished() { --count; }
    } finished{inFlight};

    RequestTransport* transport = GetHost().GetContext().Find<RequestTransport>();
    if (transport == nullptr) {
        // Waits a frame so that onFail does not run inside the caller's Request.
        co_await Host::NextFrame();
        onFail({"No HTTP transport is set up", true});
        co_return;
    }
    Host::Completion<Host::HttpReply> done;
    transport->Send({Host::HttpMethod::Post, std::move(url), std::move(headers), std::move(post)},
                    done.Completer());
    Host::HttpReply reply = co_await done;
    if (reply.Failed()) {
        // Both flags must be set to report the post as not sent. An HTTP error status means the
        // server answered, so it gives false.
        onFail({std::move(reply.errorText), reply.networkError && reply.notSent});
    } else {
        onLoaded(std::move(reply.body), std::move(reply.headers));
    }
}

}  // namespace Quillane::Player::DramaApp
