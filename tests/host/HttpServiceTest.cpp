/*
 * Sends requests through HttpService to a loopback server and checks that a Host's frames deliver
 * the replies. The service lives in the current context, not in a host, so its transport outlasts
 * one host and is polled by the next. Replies arrive through a callback while frames run, hence
 * the helper that runs frames until one is there.
 */
#include "host/HttpService.h"

#include "host/Host.h"
#include "host/ScopedContext.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

namespace Quillane::Host {
namespace {

class HttpServiceTest : public ::testing::Test {
protected:
    HttpServiceTest() {
        server.Http().Get("/ok", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("ok", "text/plain");
        });
        server.Start();
    }

    // Runs frames until the reply came or a few seconds passed.
    static bool Frames(Host& host, const std::optional<HttpReply>& reply) {
        // Each round sleeps for at least a millisecond, so a missing reply ends the wait after
        // five seconds or more instead of hanging the test.
        for (int i = 0; i < 5000 && !reply; ++i) {
            host.RunFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return reply.has_value();
    }

    HttpRequestId Get(std::optional<HttpReply>& reply) {
        return HttpService::Transport().Send({HttpMethod::Get, server.Url("/ok"), {}, {}},
                                             [&reply](HttpReply r) { reply = std::move(r); });
    }

    // Before the context, so that the transport's connections close before the server stops.
    Testing::LoopbackServer server;
    ScopedContext context;
};

TEST_F(HttpServiceTest, TheHostsFramesPollTheTransport) {
    Host host;
    std::optional<HttpReply> reply;
    Get(reply);
    ASSERT_TRUE(Frames(host, reply));
    EXPECT_EQ(reply->status, 200);
    EXPECT_EQ(&HttpService::Transport(), &HttpService::Transport());
}

TEST_F(HttpServiceTest, ALaterHostPollsTheSameTransport) {
    HttpTransport* first = nullptr;
    {
        Host host;
        first = &HttpService::Transport();
    }
    // Likely at the same address as the first host.
    Host host;
    std::optional<HttpReply> reply;
    Get(reply);
    EXPECT_EQ(&HttpService::Transport(), first);
    ASSERT_TRUE(Frames(host, reply));
}

TEST_F(HttpServiceTest, InstalledSettingsApply) {
    Host host;
    HttpSettings settings;
    // The body "ok" has two bytes, one over this cap, so the reply arrives as a network error.
    settings.maxReplyBodyBytes = 1;
    HttpService::Install(settings);
    std::optional<HttpReply> reply;
    Get(reply);
    ASSERT_TRUE(Frames(host, reply));
    EXPECT_TRUE(reply->networkError);
    EXPECT_EQ(HttpService::Transport().Settings().maxReplyBodyBytes, 1u);
}

TEST_F(HttpServiceTest, AClearedSlotStopsPolling) {
    Host host;
    std::optional<HttpReply> reply;
    Get(reply);
    // The host stays alive, so its next frames must run without using the transport that went with
    // the slot.
    context.Get().Clear<HttpService>();
    host.RunFrames(3);
    EXPECT_FALSE(reply);
}

}  // namespace
}  // namespace Quillane::Host
