#include "host/HttpTransport.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

namespace Quillane::Host {
namespace {

using namespace std::chrono_literals;

// Whether a failed request may have reached the server decides whether a request that must
// not be applied twice may be sent again.
class HttpTransportNotSentTest : public ::testing::Test {
protected:
    void SetUp() override {
        httplib::Server& http = server_.Http();
        http.Post("/slow", [this](const httplib::Request&, httplib::Response& res) {
            ++arrived_;
            std::unique_lock lock(mutex_);
            released_.wait_for(lock, 5s, [this] { return release_; });
            res.set_content("late", "text/plain");
        });
        http.Post("/fail", [this](const httplib::Request&, httplib::Response& res) {
            ++arrived_;
            res.status = 500;
        });
        http.Post("/cut", [this](const httplib::Request&, httplib::Response& res) {
            ++arrived_;
            res.set_content_provider(100, "text/plain",
                                     [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        });
        server_.Start();
    }

    void TearDown() override {
        {
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        server_.Stop();
    }

    Testing::LoopbackServer server_;
    std::atomic<int> arrived_{0};
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
};

TEST_F(HttpTransportNotSentTest, OnlyFailuresBeforeTheRequestLeftCountAsNotSent) {
    // A port bound but never listening refuses every connection.
    const int closed = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(closed, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(closed, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string closedUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    // TLS spoken to a plain HTTP server: the handshake fails before any request is written.
    const std::string plainAsTls = "https://127.0.0.1:" + std::to_string(server_.Port()) + "/fail";

    // Only the slow case needs a short time-out; the others get room, so that a loaded
    // machine (sanitizers, parallel tests) can not turn a handshake failure into a time-out.
    struct Case {
        const char* name;
        std::string url;
        bool notSent;
        bool arrives;
        std::chrono::milliseconds timeout = 10s;
    };
    const Case cases[] = {
        {"connection refused", closedUrl, true, false},
        {"TLS handshake failure", plainAsTls, true, false},
        {"refused scheme", "ftp://127.0.0.1/x", true, false},
        {"time-out after the request arrived", server_.Url("/slow"), false, true, 300ms},
        {"HTTP 500", server_.Url("/fail"), false, true},
        {"reply cut off", server_.Url("/cut"), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HttpSettings settings;
        settings.totalTimeout = c.timeout;
        HttpTransport transport(settings);
        const int before = arrived_;
        std::optional<HttpReply> reply;
        transport.Send({HttpMethod::Post, c.url, {}, {1, 2, 3}}, [&](HttpReply r) { reply = std::move(r); });
        ASSERT_TRUE(Testing::PumpUntil(transport, [&] { return reply.has_value(); }));
        EXPECT_TRUE(reply->Failed());
        EXPECT_EQ(reply->notSent, c.notSent) << reply->errorText;
        EXPECT_EQ(arrived_ > before, c.arrives);
    }
    ::close(closed);
}

}  // namespace
}  // namespace Quillane::Host
