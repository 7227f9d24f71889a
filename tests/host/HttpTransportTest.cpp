/*
 * Runs HttpTransport against loopback servers and checks what a request delivers: exact bytes,
 * failure reports, redirects, limits and callback timing. The fixture's handlers run on the
 * server's threads and note each request through Record, so the test thread reads that state under
 * the same mutex. A test calls Send, then pumps the transport until its callback has stored a
 * reply, and compares that with what the server saw. RawOneShotServer takes the fixture's place
 * where the header bytes themselves matter. Requests with a refused scheme need no server, which
 * gives the callback tests a failure that involves no network.
 */
#include "host/HttpTransport.h"
#include "host/Log.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PumpUntil.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace Quillane::Host {
namespace {

using namespace std::chrono_literals;
using Testing::PumpUntil;

// Copies by iterator range, so embedded NUL bytes survive and bytes of 0x80 and above keep their
// bit pattern.
std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// The length is passed because the constructor that takes only a pointer stops at the first NUL,
// which here is the first byte and would give an empty string.
const std::string kBinary("\0a\0\xff\x80\0", 6);

// What the server saw of the last request.
struct Seen {
    std::string method;
    std::string body;
};

class HttpTransportTest : public ::testing::Test {
protected:
    // Handlers are registered before Start. The redirect targets below call Url before Start as
    // well, so the port must already be settled at that point.
    void SetUp() override {
        httplib::Server& http = server_.Http();
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            res.set_header("x-status", "100");
            // A GET has no body to echo, so it gets a fixed word; a POST gets its own bytes back
            // unchanged.
            res.set_content(req.method == "GET" ? std::string("get") : req.body, "application/octet-stream");
        };
        http.Get("/echo", echo);
        http.Post("/echo", echo);
        http.Get(R"(/status/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // The digits captured from the path become the status, so /status/404 answers 404. The
            // binary body lets a test check that error replies keep their bytes too.
            res.status = std::stoi(req.matches[1].str());
            res.set_content(kBinary, "application/octet-stream");
        });
        http.Get("/slow", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // Record locks mutex_ itself and std::mutex is not recursive, so the lock is taken
            // only after Record has returned.
            std::unique_lock lock(mutex_);
            // The wait gives up the mutex, so other handlers and the test's getters go on working
            // meanwhile. The predicate also covers a release that came before the wait began.
            released_.wait_for(lock, 5s, [this] { return release_; });
            res.set_content("slow", "text/plain");
        });
        http.Get("/together", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            std::unique_lock lock(mutex_);
            ++arrived_;
            released_.notify_all();
            // Each handler counts itself, wakes the others and waits until four are inside at
            // once. If the transport sent its requests one after another, the first would wait the
            // full five seconds and answer "alone".
            const bool all = released_.wait_for(lock, 5s, [this] { return arrived_ >= kTogether; });
            res.set_content(all ? "together" : "alone", "text/plain");
        });
        http.Get("/big", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // Five times the 1000-byte body limit that the failure test sets.
            res.set_content(std::string(5000, 'x'), "text/plain");
        });
        http.Get("/many-headers", [this](const httplib::Request& req, httplib::Response& res) {
            Record(req);
            // The values alone come to 50 * 100 = 5000 bytes, well over the 1000-byte header limit
            // of the failure test.
            for (int i = 0; i < 50; ++i)
                res.set_header("X-Filler-" + std::to_string(i), std::string(100, 'h'));
            res.set_content("headers", "text/plain");
        });
        auto redirect = [this](const std::string& target) {
            // The handler keeps its own copy of the target, because the reference parameter is
            // gone by the time a request arrives.
            return [this, target](const httplib::Request& req, httplib::Response& res) {
                Record(req);
                res.set_redirect(target);
            };
        };
        http.Get("/to-file", redirect("file:///etc/hostname"));
        http.Get("/to-echo", redirect(server_.Url("/echo")));
        http.Post("/to-echo", redirect(server_.Url("/echo")));
        server_.Start();
    }

    void TearDown() override {
        {
            // The flag changes under the mutex, so a handler that has just found it false can't
            // miss the notification before it goes to sleep.
            std::lock_guard lock(mutex_);
            release_ = true;
        }
        released_.notify_all();
        // Stop comes after the release; a /slow handler still waiting would otherwise sit out its
        // five seconds.
        server_.Stop();
    }

    // Called from the server's threads. The caller must not hold mutex_.
    void Record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        ++requests_;
        seen_ = Seen{req.method, req.body};
    }

    int Requests() {
        std::lock_guard lock(mutex_);
        return requests_;
    }

    // Returns a copy, since a later request may overwrite seen_ as soon as the lock is gone.
    Seen LastSeen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    // The callback writes into a local of this function, so the pump has to deliver it before the
    // return.
    HttpReply SendAndWait(HttpTransport& transport, HttpRequest request) {
        std::optional<HttpReply> reply;
        transport.Send(std::move(request), [&](HttpReply r) { reply = std::move(r); });
        // ASSERT_TRUE needs a function that returns void, so a time-out is only noted here and the
        // caller goes on with a default reply.
        EXPECT_TRUE(PumpUntil(transport, [&] { return reply.has_value(); }));
        return reply.value_or(HttpReply{});
    }

    // Serves both as the number of requests sent and as the number /together waits for. The server
    // needs at least this many worker threads, or the handlers can't all be inside at once.
    static constexpr int kTogether = 4;
    std::mutex mutex_;
    std::condition_variable released_;
    bool release_ = false;
    int arrived_ = 0;
    // Counts requests that reached a handler. Tests compare the values before and after a send,
    // which works however many came earlier.
    int requests_ = 0;
    Seen seen_;
    // Declared last and so destroyed first, while the mutex, the condition variable and the
    // counters its handlers use still exist.
    Testing::LoopbackServer server_;
};

TEST_F(HttpTransportTest, RequestsRoundTripWithExactBodies) {
    struct Case {
        const char* name;
        HttpMethod method;
        std::string body;
        std::string expectedMethod;
        std::string expectedReply;
    };
    const Case cases[] = {
        {"get", HttpMethod::Get, "", "GET", "get"},
        {"post text", HttpMethod::Post, "hello", "POST", "hello"},
        {"post with NUL bytes", HttpMethod::Post, kBinary, "POST", kBinary},
        {"post empty", HttpMethod::Post, "", "POST", ""},
    };
    // One transport serves all rows, so a method or body left over from the previous request would
    // show up in the next one.
    HttpTransport transport;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpReply reply = SendAndWait(transport, {c.method, server_.Url("/echo"), {}, Bytes(c.body)});
        EXPECT_FALSE(reply.Failed()) << reply.errorText;
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(Text(reply.body), c.expectedReply);
        // The handler records the request before it answers, so once the reply is here seen_
        // belongs to this row.
        const Seen seen = LastSeen();
        EXPECT_EQ(seen.method, c.expectedMethod);
        EXPECT_EQ(seen.body, c.body);
    }
}

// Answers one connection with a fixed reply and keeps the request's bytes as they came, since
// cpp-httplib's parser drops header fields whose value is empty.
class RawOneShotServer {
public:
    // The socket is listening before the constructor returns, so a client may connect at once even
    // if the thread has not reached accept yet.
    explicit RawOneShotServer(std::string reply) : reply_(std::move(reply)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        // The address still has port 0, which makes the system pick a free port; getsockname then
        // writes the chosen one back into the same structure.
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
            ::listen(listener_, 1) != 0 ||
            ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
            throw std::runtime_error("raw server could not listen");
        }
        port_ = ntohs(address.sin_port);
        // Started in the body rather than in the initializer list, because mutex_ and request_ are
        // declared after thread_ and must exist before Serve uses them.
        thread_ = std::thread([this] { Serve(); });
    }
    // On Linux the shutdown wakes an accept that is still waiting because no client came; without
    // it the join would hang. The descriptor is closed only after the join, so its number can't be
    // reused while the thread still has it.
    ~RawOneShotServer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/raw"; }
    std::string Request() {
        std::lock_guard lock(mutex_);
        return request_;
    }

private:
    void Serve() {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        // Limits each recv to five seconds, so a client that stalls ends the read loop instead of
        // blocking the join in the destructor.
        timeval timeout{5, 0};
        ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof(timeout));
        std::string received;
        char buffer[4096];
        // No size is known until the whole head has arrived, so the loop reads on until then. A
        // request without a Content-Length would end it only by closing or by the receive
        // time-out.
        std::size_t wanted = std::string::npos;
        while (received.size() < wanted) {
            const ssize_t got = ::recv(connection, buffer, sizeof(buffer), 0);
            if (got <= 0) break;
            received.append(buffer, static_cast<std::size_t>(got));
            const auto end = received.find("\r\n\r\n");
            const auto length = received.find("Content-Length: ");
            // The field must lie before the blank line; the same text inside the body doesn't
            // count.
            if (end != std::string::npos && length != std::string::npos && length < end) {
                // Four bytes for the blank line's terminator and 16 for "Content-Length: ". With
                // the head ending at 100 and a length of 6, wanted is 110. The number's parsing
                // stops at the line break.
                wanted = end + 4 + std::stoul(received.substr(length + 16));
            }
        }
        {
            // Stored before the reply goes out, so a client that has its reply finds the complete
            // request in Request().
            std::lock_guard lock(mutex_);
            request_ = received;
        }
        ::send(connection, reply_.data(), reply_.size(), MSG_NOSIGNAL);
        ::close(connection);
    }

    std::string reply_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::string request_;
};

TEST(HttpTransportRawTest, HeadersTravelExactlyBothWays) {
    RawOneShotServer raw(
        "HTTP/1.1 200 OK\r\nx-status: 100\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    HttpTransport transport;
    HttpRequest request{HttpMethod::Post, raw.Url(), {}, Bytes(kBinary)};
    request.headers.Add("X-referrer", "");
    request.headers.Add("X-appVersion", "1.2.3");
    std::optional<HttpReply> reply;
    transport.Send(std::move(request), [&](HttpReply r) { reply = std::move(r); });
    ASSERT_TRUE(PumpUntil(transport, [&] { return reply.has_value(); }));
    EXPECT_FALSE(reply->Failed()) << reply->errorText;

    const std::string seen = raw.Request();
    // The 2 keeps the last field's line break, so a search for a whole line between two breaks
    // also matches the last header.
    const std::string head = seen.substr(0, seen.find("\r\n\r\n") + 2);
    // An empty value must still be sent, as a name and a colon with nothing after it.
    EXPECT_NE(head.find("\r\nX-referrer:\r\n"), std::string::npos) << head;
    EXPECT_NE(head.find("\r\nX-appVersion: 1.2.3\r\n"), std::string::npos) << head;
    EXPECT_LT(head.find("X-referrer"), head.find("X-appVersion"));  // in the order given
    // No guessed form type and no 100-continue wait.
    EXPECT_EQ(head.find("Content-Type"), std::string::npos) << head;
    EXPECT_EQ(head.find("Expect"), std::string::npos) << head;
    // The head already includes one line break, so 2 more skip the blank line. If the terminator
    // is at 80, the head has 82 bytes and the body starts at 84.
    EXPECT_EQ(seen.substr(head.size() + 2), kBinary);

    // The server wrote "x-status" in lower case.
    for (const char* name : {"X-Status", "x-status", "X-STATUS"}) {
        // Has to be an ASSERT, as the next line dereferences the pointer.
        ASSERT_NE(reply->headers.Find(name), nullptr) << name;
        EXPECT_EQ(*reply->headers.Find(name), "100");
    }
    EXPECT_EQ(reply->headers.Find("X-Missing"), nullptr);
    EXPECT_EQ(Text(reply->body), "ok");
}

TEST_F(HttpTransportTest, FailuresAreReportedAsSuch) {
    // A port bound but never listening refuses every connection.
    const int closed = ::socket(AF_INET, SOCK_STREAM, 0);
    // The descriptor stays open until the last row has run, so no other process can be given this
    // port and start to listen on it.
    ASSERT_GE(closed, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(closed, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    socklen_t length = sizeof(address);
    ASSERT_EQ(::getsockname(closed, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string closedUrl = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    HttpSettings shortTimeout;
    shortTimeout.totalTimeout = 300ms;
    HttpSettings smallBody;
    smallBody.maxReplyBodyBytes = 1000;
    HttpSettings smallHeaders;
    smallHeaders.maxReplyHeaderBytes = 1000;
    // Written out as it stands, this value would add a second header line to the request. The row
    // expects a refusal before anything reaches the server.
    HttpHeaders injected{{"X-referrer", "a\r\nX-Injected: 1"}};
    HttpHeaders badName{{"X bad", "1"}};

    struct Case {
        const char* name;
        HttpSettings settings;
        HttpRequest request;
        // Tells the two kinds of failure apart. Rows with a network error expect status 0, while
        // HTTP errors keep the server's status and body.
        bool networkError;
        int status;
        std::string body;
        // A piece of the message that errorText must contain, so the wording around it may change.
        std::string textPart;
        // Whether a handler runs. It is true for the rows with reply limits as well, since those
        // fail only once the server has answered.
        bool reachesServer;
    };
    const Case cases[] = {
        {"slow handler times out",
         shortTimeout,
         {HttpMethod::Get, server_.Url("/slow"), {}, {}},
         true,
         0,
         "",
         "timed out",
         true},
        {"closed port", {}, {HttpMethod::Get, closedUrl, {}, {}}, true, 0, "", "", false},
        {"HTTP 500",
         {},
         {HttpMethod::Get, server_.Url("/status/500"), {}, {}},
         false,
         500,
         kBinary,
         "500",
         true},
        {"HTTP 404",
         {},
         {HttpMethod::Get, server_.Url("/status/404"), {}, {}},
         false,
         404,
         kBinary,
         "404",
         true},
        {"file scheme",
         {},
         {HttpMethod::Get, "file:///etc/hostname", {}, {}},
         true,
         0,
         "",
         "\"file\"",
         false},
        {"ftp scheme", {}, {HttpMethod::Post, "ftp://127.0.0.1/x", {}, {}}, true, 0, "", "\"ftp\"", false},
        {"no scheme", {}, {HttpMethod::Get, "127.0.0.1/echo", {}, {}}, true, 0, "", "Refused URL", false},
        {"line break in a header value",
         {},
         {HttpMethod::Get, server_.Url("/echo"), injected, {}},
         true,
         0,
         "",
         "X-referrer",
         false},
        {"invalid header name",
         {},
         {HttpMethod::Get, server_.Url("/echo"), badName, {}},
         true,
         0,
         "",
         "header name",
         false},
        {"reply body over the bound",
         smallBody,
         {HttpMethod::Get, server_.Url("/big"), {}, {}},
         true,
         0,
         "",
         "larger than 1000",
         true},
        {"reply headers over the bound",
         smallHeaders,
         {HttpMethod::Get, server_.Url("/many-headers"), {}, {}},
         true,
         0,
         "",
         "larger than 1000",
         true},
        {"redirect to file", {}, {HttpMethod::Get, server_.Url("/to-file"), {}, {}}, true, 0, "", "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings are given at construction, so each row needs a transport of its own.
        HttpTransport transport(c.settings);
        const int before = Requests();
        const HttpReply reply = SendAndWait(transport, c.request);
        EXPECT_TRUE(reply.Failed());
        EXPECT_EQ(reply.networkError, c.networkError);
        // A failed reply is exactly one of the two kinds, never both.
        EXPECT_EQ(reply.IsHttpError(), !c.networkError);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(Text(reply.body), c.body);
        EXPECT_FALSE(reply.errorText.empty());
        EXPECT_NE(reply.errorText.find(c.textPart), std::string::npos) << reply.errorText;
        // A request that left may reach the handler only after the client gave up on it (a
        // loaded machine schedules the server late): it is given a moment to arrive.
        if (c.reachesServer) {
            // At most 200 * 10 ms, about two seconds, and it ends as soon as the count rises.
            // Waiting here also keeps a late arrival from being counted against the next row.
            for (int wait = 0; wait < 200 && Requests() <= before; ++wait) std::this_thread::sleep_for(10ms);
        }
        EXPECT_EQ(Requests() > before, c.reachesServer);
    }
    ::close(closed);
}

TEST_F(HttpTransportTest, OnlyGetFollowsRedirects) {
    HttpTransport transport;
    const HttpReply get = SendAndWait(transport, {HttpMethod::Get, server_.Url("/to-echo"), {}, {}});
    EXPECT_EQ(get.status, 200);
    // This body comes from /echo, so the redirect was followed to its target.
    EXPECT_EQ(Text(get.body), "get");
    EXPECT_NE(get.headers.Find("X-Status"), nullptr);  // the headers are the final reply's

    const int before = Requests();
    const HttpReply post =
        SendAndWait(transport, {HttpMethod::Post, server_.Url("/to-echo"), {}, Bytes("secret")});
    EXPECT_FALSE(post.Failed());
    EXPECT_EQ(post.status, 302);
    // Only /to-echo ran. Had the POST been followed, /echo would have been counted too, giving
    // before + 2, and the body would have gone to the second address.
    EXPECT_EQ(Requests(), before + 1);
}

TEST_F(HttpTransportTest, SeveralRequestsRunAtOnce) {
    HttpTransport transport;
    std::vector<std::string> replies;
    for (int i = 0; i < kTogether; ++i) {
        transport.Send({HttpMethod::Get, server_.Url("/together"), {}, {}},
                       [&](HttpReply reply) { replies.push_back(Text(reply.body)); });
    }
    // Nothing has been polled yet, so all four still count as pending, whatever the server has
    // done so far.
    EXPECT_EQ(transport.Pending(), static_cast<std::size_t>(kTogether));
    ASSERT_TRUE(PumpUntil(transport, [&] { return replies.size() == kTogether; }));
    // A single "alone" among the four means that they did not overlap.
    EXPECT_EQ(replies, std::vector<std::string>(kTogether, "together"));
    EXPECT_EQ(transport.Pending(), 0u);
}

TEST_F(HttpTransportTest, CallbacksComeOnceAndOnlyFromPoll) {
    HttpTransport transport;
    int refusedCalls = 0;
    int echoCalls = 0;
    int chainedCalls = 0;
    int cancelledCalls = 0;
    // The handler holds its answer back until TearDown or for five seconds, which leaves time to
    // cancel the request while it is still running.
    const HttpRequestId slow =
        transport.Send({HttpMethod::Get, server_.Url("/slow"), {}, {}}, [&](HttpReply) { ++cancelledCalls; });
    transport.Send({HttpMethod::Get, "file:///etc/hostname", {}, {}}, [&](HttpReply) { ++refusedCalls; });
    const HttpRequestId echo =
        transport.Send({HttpMethod::Get, server_.Url("/echo"), {}, {}}, [&](HttpReply) {
            // This Send happens while the transport is delivering a callback, so delivery has to
            // cope with a request being added in the middle of it.
            ++echoCalls;
            // A request sent from a callback runs like any other.
            transport.Send({HttpMethod::Get, server_.Url("/echo"), {}, {}},
                           [&](HttpReply) { ++chainedCalls; });
        });
    EXPECT_EQ(refusedCalls, 0);  // not from inside Send
    EXPECT_TRUE(transport.Cancel(slow));
    // The first Cancel already removed the request, so the same id is now unknown.
    EXPECT_FALSE(transport.Cancel(slow));

    ASSERT_TRUE(PumpUntil(transport, [&] { return chainedCalls == 1; }));
    // Extra polls after everything is done would bring out a callback that is delivered twice or
    // in spite of the cancel.
    for (int i = 0; i < 20; ++i) transport.Poll();
    EXPECT_EQ(refusedCalls, 1);
    EXPECT_EQ(echoCalls, 1);
    EXPECT_EQ(chainedCalls, 1);
    EXPECT_EQ(cancelledCalls, 0);
    // A request that has completed can't be cancelled any more.
    EXPECT_FALSE(transport.Cancel(echo));
    EXPECT_EQ(transport.Pending(), 0u);
}

TEST(HttpTransportCallbackTest, AThrowingCallbackDoesNotLoseTheOthers) {
    HttpTransport transport;
    int second = 0;
    // Both URLs are refused without any network traffic, so both results are ready for the first
    // Poll.
    transport.Send({HttpMethod::Get, "file:///a", {}, {}},
                   [](HttpReply) { throw std::runtime_error("escaped"); });
    transport.Send({HttpMethod::Get, "file:///b", {}, {}}, [&](HttpReply) { ++second; });
    // The exception leaves Poll and ends that round, so the second callback stays queued for the
    // next call. The request whose callback threw is finished all the same and is not delivered
    // again.
    EXPECT_THROW(transport.Poll(), std::runtime_error);
    EXPECT_EQ(second, 0);
    transport.Poll();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(transport.Pending(), 0u);
}

TEST_F(HttpTransportTest, DestroyingTheTransportAbandonsItsRequests) {
    int calls = 0;
    {
        HttpTransport transport;
        transport.Send({HttpMethod::Get, server_.Url("/slow"), {}, {}}, [&](HttpReply) { ++calls; });
        transport.Send({HttpMethod::Get, "file:///x", {}, {}}, [&](HttpReply) { ++calls; });
        for (int i = 0; i < 5; ++i) transport.Poll();
        // The refused request may have called back during the polls above, which is allowed. From
        // here on only calls made by the destructor are counted.
        calls = 0;
    }
    EXPECT_EQ(calls, 0);
}

TEST_F(HttpTransportTest, NeverLogsBodiesOrCredentials) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
    HttpTransport transport;
    // The header value and the body both contain "secret", so one search covers both. The two
    // sends take the path of a completed request and that of a refused one.
    HttpHeaders headers{{"Authorization", "Bearer token-secret"}};
    SendAndWait(transport, {HttpMethod::Post, server_.Url("/echo"), headers, Bytes("body-secret")});
    SendAndWait(transport, {HttpMethod::Post, "ftp://127.0.0.1/", headers, Bytes("body-secret")});
    // The sink refers to the local vector and has to be removed before that goes out of scope.
    Log::SetSink({});
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

TEST(HttpHeadersTest, NamesCompareWithoutCase) {
    HttpHeaders headers{{"Content-Type", "a"}, {"x-status", "1"}, {"X-Status", "2"}};
    EXPECT_EQ(*headers.Find("X-STATUS"), "1");  // the first field of that name
    // Set replaces the value in place and keeps the name as first spelled, so field 0 is still
    // "Content-Type".
    headers.Set("CONTENT-TYPE", "b");
    // Two fields match this name. The first takes the value and the other is dropped, so with
    // Accept added the count is 3 - 1 + 1 = 3.
    headers.Set("x-STATUS", "3");
    headers.Set("Accept", "c");
    ASSERT_EQ(headers.Size(), 3u);
    EXPECT_EQ(headers.Fields()[0].name, "Content-Type");
    EXPECT_EQ(headers.Fields()[0].value, "b");
    EXPECT_EQ(headers.Fields()[1].value, "3");
    EXPECT_EQ(headers.Fields()[2].name, "Accept");
    EXPECT_FALSE(HttpHeaders::NamesEqual("X-Status", "X-Statu"));
}

}  // namespace
}  // namespace Quillane::Host
