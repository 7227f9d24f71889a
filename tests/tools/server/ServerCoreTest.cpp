/*
 * Drives a ServerCore over real HTTP: the fixture sends requests through a HttpTransport and pumps
 * it until the callback has delivered the reply. An API test first takes a token with a password
 * grant, then posts a MessagePack batch with it, and judges the answer by HTTP status, X-Status
 * header and the reply map keyed by code. Replies, handlers and faults are set on the same server
 * object that serves the requests, so the order of those calls and of the requests decides what a
 * test sees. Storage is tested apart from the fixture, since it needs a server built with a folder
 * of its own.
 */
#include "host/HttpTransport.h"
#include "tests/support/PumpUntil.h"
#include "tests/support/TempDir.h"
#include "tools/server/ServerCore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <fstream>
#include <map>

namespace Quillane::Testing {
namespace {

using namespace std::chrono_literals;
using Host::HttpMethod;
using Host::HttpReply;
using Host::HttpRequest;
using Server::Pack;
using Server::PackedValue;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}
std::string Text(const std::vector<std::uint8_t>& bytes) {
    return {bytes.begin(), bytes.end()};
}

// A batch whose elements are maps carrying their API code under "id"; an empty code stands
// for a nil element.
std::string Batch(const std::vector<std::map<std::string, std::string>>& elements) {
    // The packer writes an array header first, so the count must equal the number of elements
    // packed after it. For example {{"id","050001"}} and {} give a header of 2, then a one-entry
    // map, then nil.
    msgpack::sbuffer buffer;
    msgpack::packer<msgpack::sbuffer> packer(buffer);
    packer.pack_array(static_cast<std::uint32_t>(elements.size()));
    for (const auto& element : elements) {
        if (element.empty())
            packer.pack_nil();
        else
            packer.pack(element);
    }
    // Built from pointer and length because packed data may hold zero bytes.
    return std::string(buffer.data(), buffer.size());
}

// The returned objects point into memory owned by the handle, so the caller must keep the handle
// alive while reading the map. Unpacking into the same handle again ends the life of the earlier
// objects. Throws when the body is not MessagePack or not a map with string keys, which the fault
// test relies on.
std::map<std::string, msgpack::object> ReplyMap(const HttpReply& reply, msgpack::object_handle& handle) {
    handle = msgpack::unpack(reinterpret_cast<const char*>(reply.body.data()), reply.body.size());
    return handle.get().as<std::map<std::string, msgpack::object>>();
}

// The text "(none)" makes a missing header comparable in the case tables, where it is the expected
// value for an HTTP 500 and for a dropped reply.
std::string XStatus(const HttpReply& reply) {
    const std::string* value = reply.headers.Find("X-Status");
    return value ? *value : "(none)";
}

class ServerCoreTest : public ::testing::Test {
protected:
    // Turns the callback interface into a blocking call: the callback fills the local, and pumping
    // goes on until it is filled. EXPECT is used because ASSERT cannot return from a function with
    // a result; without a reply the failure is recorded and the caller gets a default HttpReply.
    HttpReply Send(HttpRequest request) {
        std::optional<HttpReply> reply;
        transport_.Send(std::move(request), [&](HttpReply r) { reply = std::move(r); });
        EXPECT_TRUE(PumpUntil(transport_, [&] { return reply.has_value(); }));
        return reply.value_or(HttpReply{});
    }

    // The values are pasted into the form without percent-encoding, so they must not contain
    // characters such as & or +. The scope %2A is an encoded asterisk.
    HttpReply Grant(const std::string& username, const std::string& password,
                    const std::string& secret = "loopback-client-secret") {
        HttpRequest request{HttpMethod::Post, server_.OauthUrl(), {}, {}};
        request.headers.Add("Content-Type", "application/x-www-form-urlencoded");
        request.body =
            Bytes("grant_type=password&client_id=2&client_secret=" + secret + "&username=" + username +
                  "&password=" + password + "&package_name=com.example.story&app_type_id=1&scope=%2A");
        return Send(std::move(request));
    }

    // Logs in one fixed user, which the first call in a test registers on the fresh server. If the
    // grant is refused there is no access_token, so at() throws and the test ends here rather than
    // at a later, less clear check.
    std::string Token() {
        const HttpReply reply = Grant("0123456789abcdef0123456789abcdef", "fedcba9876543210fedcba9876543210");
        return nlohmann::json::parse(Text(reply.body)).at("access_token").get<std::string>();
    }

    // An empty token leaves the Authorization header out altogether, which is how the tests send a
    // request without a bearer.
    HttpReply Api(const std::string& token, const std::string& body) {
        HttpRequest request{HttpMethod::Post, server_.ApiUrl(), {}, Bytes(body)};
        request.headers.Add("Content-Type", "application/x-msgpack");
        request.headers.Add("Accept", "application/json");
        if (!token.empty()) request.headers.Add("Authorization", "Bearer " + token);
        return Send(std::move(request));
    }

    // Declared before the transport, so it is destroyed after it: the server still exists while
    // the transport shuts down.
    Server::ServerCore server_;
    Host::HttpTransport transport_;
};

TEST_F(ServerCoreTest, PasswordGrantRegistersThenRequiresThePassword) {
    // The steps share one server and depend on their order: the second and third need the
    // registration of uuid1 made by the first.
    struct Step {
        const char* name;
        std::string username;
        std::string password;
        std::string secret;
        int status;
        const char* error;  // null for a token
        bool isInit;
    };
    const Step steps[] = {
        {"first grant registers", "uuid1", "guid1", "loopback-client-secret", 200, nullptr, true},
        {"same password again", "uuid1", "guid1", "loopback-client-secret", 200, nullptr, false},
        {"wrong password", "uuid1", "guid2", "loopback-client-secret", 400, "invalid_grant", false},
        {"wrong client secret", "uuid2", "guid2", "other", 400, "invalid_client", false},
        {"no password", "uuid3", "", "loopback-client-secret", 400, "invalid_request", false},
    };
    // Holds the tokens granted so far. insert().second is false for a repeated value, so the two
    // successful grants for uuid1 must give two different tokens.
    std::set<std::string> tokens;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const HttpReply reply = Grant(step.username, step.password, step.secret);
        EXPECT_EQ(reply.status, step.status);
        const nlohmann::json json = nlohmann::json::parse(Text(reply.body));
        if (step.error) {
            EXPECT_EQ(json.at("error"), step.error);
            EXPECT_FALSE(json.contains("access_token"));
            continue;
        }
        EXPECT_EQ(json.at("token_type"), "Bearer");
        EXPECT_TRUE(json.at("expires_in").is_number_integer());
        EXPECT_TRUE(json.at("refresh_token").is_string());
        // Checks that the key is present, not its value: the grant that registers the user carries
        // is_init, and a later grant leaves it out.
        EXPECT_EQ(json.contains("is_init"), step.isInit);
        EXPECT_TRUE(tokens.insert(json.at("access_token").get<std::string>()).second);
    }
    // Refused grants must leave no trace: uuid2 failed on the client secret and uuid3 on the empty
    // password, so neither may be registered.
    EXPECT_TRUE(server_.IsRegistered("uuid1"));
    EXPECT_FALSE(server_.IsRegistered("uuid2"));
    EXPECT_FALSE(server_.IsRegistered("uuid3"));
}

// Covers the ways an element can be answered: a fixed reply, a handler that reads the request, a
// handler without an answer, and a nil element. Four elements go in and two entries come out,
// because the last two add no key to the reply.
TEST_F(ServerCoreTest, BatchGetsEveryAnswerKeyedByCode) {
    server_.SetReply("050001", Pack(std::map<std::string, int>{{"point", 5}, {"ticket", 2}}));
    server_.SetHandler("020001", [](const msgpack::object& request) {
        // The handler receives the whole element, so package_name can be read beside the id.
        const auto fields = request.as<std::map<std::string, std::string>>();
        return std::optional<PackedValue>(
            Pack(std::map<std::string, std::string>{{"title", fields.at("package_name")}}));
    });
    // An empty optional means that the code was handled but has no answer. It is not an error: the
    // batch still gets X-Status 1.
    server_.SetHandler("050004", [](const msgpack::object&) { return std::optional<PackedValue>(); });

    const std::string token = Token();
    const HttpReply reply = Api(token, Batch({{{"id", "050001"}},
                                              {{"id", "020001"}, {"package_name", "com.example.story"}},
                                              {{"id", "050004"}},
                                              {}}));
    // Stops the test here on failure, since unpacking a failed reply would throw and hide the
    // error text.
    ASSERT_FALSE(reply.Failed()) << reply.errorText;
    EXPECT_EQ(XStatus(reply), "1");
    msgpack::object_handle handle;
    const auto answers = ReplyMap(reply, handle);
    ASSERT_EQ(answers.size(), 2u);
    // The extra parentheses keep the comma in the template arguments from splitting the macro's
    // arguments.
    EXPECT_EQ((answers.at("050001").as<std::map<std::string, int>>()),
              (std::map<std::string, int>{{"point", 5}, {"ticket", 2}}));
    using TextMap = std::map<std::string, std::string>;
    EXPECT_EQ(answers.at("020001").as<TextMap>().at("title"), "com.example.story");

    // The batch of a request whose sub-requests all lack an answer key is an empty map.
    const HttpReply empty = Api(token, Batch({{{"id", "050004"}}}));
    // 0x80 is the MessagePack encoding of a map with zero entries, so the body is one byte long
    // and not empty.
    EXPECT_EQ(Text(empty.body), "\x80");
}

TEST_F(ServerCoreTest, RefusedBatches) {
    // Atomic so that the handler may count on another thread than the one that reads the value.
    std::atomic<int> calls{0};
    server_.SetHandler("050001", [&](const msgpack::object&) {
        ++calls;
        return std::optional<PackedValue>(Pack(1));
    });
    const std::string token = Token();
    const std::string good = Batch({{{"id", "050001"}}});
    struct Case {
        const char* name;
        std::string token;
        std::string body;
        const char* xStatus;
    };
    // Token trouble gives X-Status 4 and a bad batch gives 2. The unknown code stands after a
    // known one, so the zero call count below also shows that the batch is checked as a whole
    // before a handler runs. 0xc1 is a byte that MessagePack leaves unused, 0xdd starts an array
    // with a 32-bit count, and 0x91 is an array of one element, so a hundred of them nest a
    // hundred deep.
    const Case cases[] = {
        {"no bearer", "", good, "4"},
        {"unknown token", "not-a-token", good, "4"},
        {"unknown code", token, Batch({{{"id", "050001"}}, {{"id", "999999"}}}), "2"},
        {"not MessagePack", token, std::string("\xc1", 1), "2"},
        {"not an array", token, Pack(std::map<std::string, std::string>{{"id", "050001"}}), "2"},
        {"element without id", token, Batch({{{"code", "050001"}}}), "2"},
        // Five bytes that announce four billion elements: refused before anything is allocated.
        {"a count past the limits", token, std::string("\xdd\xff\xff\xff\xff", 5), "2"},
        {"nested past the limits", token, std::string(100, '\x91') + good, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpReply reply = Api(c.token, c.body);
        // A refusal is still HTTP 200: the client has to look at X-Status, and the body is empty.
        EXPECT_EQ(reply.status, 200);
        EXPECT_EQ(XStatus(reply), c.xStatus);
        EXPECT_TRUE(reply.body.empty());
    }
    EXPECT_EQ(calls, 0);

    // The same token got as far as the batch checks above, so a 4 for a good batch now can come
    // only from the revocation.
    server_.RevokeTokens();
    EXPECT_EQ(XStatus(Api(token, good)), "4");
}

TEST_F(ServerCoreTest, FaultSwitchesHitTheirCodeAsOftenAsAsked) {
    std::atomic<int> calls{0};
    // Counts how often the request took effect, which tells a fault that stops the batch from one
    // that spoils the reply afterwards.
    server_.SetHandler("013001", [&](const msgpack::object&) {
        ++calls;
        return std::optional<PackedValue>(Pack(std::map<std::string, int>{{"point", 10}}));
    });
    server_.SetReply("050001", Pack(1));
    const std::string token = Token();
    const std::string batch = Batch({{{"id", "050001"}}, {{"id", "013001"}}});

    // Sets times to 1 before applying the change, so that a change can still override it, as the
    // one with -1 does further down.
    auto fault = [](auto change) {
        Server::Fault f;
        f.times = 1;
        change(f);
        return f;
    };
    // applied says whether the handler ran, decodes whether the client can read the answer for
    // 013001. They differ for the malformed body and the dropped reply, where the server has done
    // the work but the client cannot tell from the reply.
    struct Case {
        const char* name;
        Server::Fault fault;
        bool networkError;
        int status;
        const char* xStatus;
        bool applied;
        bool decodes;
        std::chrono::milliseconds atLeast;
    };
    // Status codes forced through xStatus or httpStatus skip the handler; delay, malformedBody and
    // dropReply let it run. A dropped reply has no HTTP status, so it shows as 0 with networkError
    // set.
    const Case cases[] = {
        {"X-Status 2", fault([](Server::Fault& f) { f.xStatus = 2; }), false, 200, "2", false, false, 0ms},
        {"X-Status 3", fault([](Server::Fault& f) { f.xStatus = 3; }), false, 200, "3", false, false, 0ms},
        {"X-Status 4", fault([](Server::Fault& f) { f.xStatus = 4; }), false, 200, "4", false, false, 0ms},
        {"X-Status 100", fault([](Server::Fault& f) { f.xStatus = 100; }), false, 200, "100", false, false,
         0ms},
        {"HTTP 500", fault([](Server::Fault& f) { f.httpStatus = 500; }), false, 500, "(none)", false, false,
         0ms},
        {"delay", fault([](Server::Fault& f) { f.delay = 300ms; }), false, 200, "1", true, true, 300ms},
        {"malformed body", fault([](Server::Fault& f) { f.malformedBody = true; }), false, 200, "1", true,
         false, 0ms},
        {"apply, then drop", fault([](Server::Fault& f) { f.dropReply = true; }), true, 0, "(none)", true,
         false, 0ms},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server_.SetFault("013001", c.fault);
        // Reset for each case, because the normal request that ends the previous case ran the
        // handler too.
        calls = 0;
        const auto start = std::chrono::steady_clock::now();
        const HttpReply reply = Api(token, batch);
        // Just a lower bound: a slow machine may take longer, but a delay of 300 ms must not be
        // cut short.
        EXPECT_GE(std::chrono::steady_clock::now() - start, c.atLeast);
        EXPECT_EQ(reply.networkError, c.networkError) << reply.errorText;
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(XStatus(reply), c.xStatus);
        EXPECT_EQ(calls, c.applied ? 1 : 0);
        msgpack::object_handle handle;
        bool decodes = true;
        // An empty or broken body makes the unpacking throw. That counts as not decoded, so one
        // check covers a body that cannot be read and one that lacks the code.
        try {
            decodes = ReplyMap(reply, handle).count("013001") == 1;
        } catch (const std::exception&) {
            decodes = false;
        }
        EXPECT_EQ(decodes, c.decodes);

        // Armed for one request only: the next is answered normally.
        const HttpReply next = Api(token, batch);
        EXPECT_EQ(XStatus(next), "1");
        // Reuses the handle, which is fine because nothing from the first reply is read after this
        // point.
        EXPECT_EQ(ReplyMap(next, handle).count("013001"), 1u);
    }

    // A switch without a count stays until cleared; other codes are not hit.
    server_.SetFault("013001", fault([](Server::Fault& f) { f.xStatus = 100, f.times = -1; }));
    EXPECT_EQ(XStatus(Api(token, batch)), "100");
    EXPECT_EQ(XStatus(Api(token, batch)), "100");
    EXPECT_EQ(XStatus(Api(token, Batch({{{"id", "050001"}}}))), "1");
    server_.ClearFault("013001");
    EXPECT_EQ(XStatus(Api(token, batch)), "1");
}

TEST_F(ServerCoreTest, OauthAndStorageHaveFaultSwitchesToo) {
    Server::Fault failing;
    failing.httpStatus = 500;
    failing.times = 1;
    server_.SetOauthFault(failing);
    // The failing fault answers before the user is registered, so uuid1 is still unknown. The
    // fault is then used up, and the same grant succeeds.
    EXPECT_EQ(Grant("uuid1", "guid1").status, 500);
    EXPECT_FALSE(server_.IsRegistered("uuid1"));
    EXPECT_EQ(Grant("uuid1", "guid1").status, 200);

    Server::Fault dropping;
    dropping.dropReply = true;
    dropping.times = 1;
    server_.SetOauthFault(dropping);
    EXPECT_TRUE(Grant("uuid2", "guid2").networkError);
    EXPECT_TRUE(server_.IsRegistered("uuid2"));  // applied, but the reply was lost
}

// Does the same as the fixture's Send for a plain GET, for the test that has no fixture and brings
// its own transport.
HttpReply Fetch(Host::HttpTransport& transport, const std::string& url) {
    std::optional<HttpReply> reply;
    transport.Send({HttpMethod::Get, url, {}, {}}, [&](HttpReply r) { reply = std::move(r); });
    EXPECT_TRUE(PumpUntil(transport, [&] { return reply.has_value(); }));
    return reply.value_or(HttpReply{});
}

TEST(ServerStorageTest, ServesFilesFromTheFolderOnly) {
    TempDir folder;
    std::filesystem::create_directories(folder.Path() / "store" / "assets");
    // The length is given because the data contains a zero byte, at which a plain literal would
    // end. The bytes also show that files are served unchanged.
    const std::string binary("PK\0\x01\xff", 5);
    // The stream is a temporary, destroyed at the end of the statement, so the file is written and
    // closed before the server is asked for it.
    std::ofstream(folder.Path() / "store" / "assets" / "a.bin", std::ios::binary) << binary;
    // Lies one level above the storage folder, where the paths with %2e%2e would lead if they were
    // followed.
    std::ofstream(folder.Path() / "secret.txt") << "outside";
    Server::CoreSettings settings;
    settings.storageFolder = folder.Path() / "store";
    Server::ServerCore server(settings);
    Host::HttpTransport transport;

    struct Case {
        const char* relative;
        int status;
        std::string body;
    };
    // A missing file and a folder give 404, a path that leaves the folder 400. %2e is an encoded
    // dot and %2f an encoded slash: assets/%2e%2e/%2e%2e/secret.txt climbs out of assets and then
    // out of store, and %2fetc/hostname becomes an absolute path.
    const Case cases[] = {
        {"assets/a.bin", 200, binary},
        {"assets/missing.bin", 404, ""},
        {"assets", 404, ""},
        {"%2e%2e/secret.txt", 400, ""},
        {"assets/%2e%2e/%2e%2e/secret.txt", 400, ""},
        {"%2fetc/hostname", 400, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        const HttpReply reply = Fetch(transport, server.StorageUrl(c.relative));
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(Text(reply.body), c.body);
    }

    Server::Fault fault;
    fault.dropReply = true;
    fault.times = 1;
    server.SetStorageFault(fault);
    EXPECT_TRUE(Fetch(transport, server.StorageUrl("assets/a.bin")).networkError);
    // The first fault was used up by one fetch, so it is set again with another effect. The fetch
    // after the 503 gets the file as usual.
    fault.dropReply = false;
    fault.httpStatus = 503;
    server.SetStorageFault(fault);
    EXPECT_EQ(Fetch(transport, server.StorageUrl("assets/a.bin")).status, 503);
    EXPECT_EQ(Text(Fetch(transport, server.StorageUrl("assets/a.bin")).body), binary);
}

TEST_F(ServerCoreTest, LogsEveryRequest) {
    server_.SetReply("050001", Pack(1));
    const std::string token = Token();
    // A known code, a nil and an unknown code. The server refuses this batch, but the log must
    // still list both codes and skip the nil.
    const std::string body = Batch({{{"id", "050001"}}, {}, {{"id", "999999"}}});
    Api(token, body);
    Api("", Batch({{{"id", "050001"}}}));

    const std::vector<Server::LoggedRequest> log = server_.Requests();
    // One grant from Token() and two API calls, in the order sent. ASSERT guards the indexing
    // below.
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].path, "/oauth/token");
    EXPECT_NE(log[0].body.find("grant_type=password"), std::string::npos);
    EXPECT_TRUE(log[0].codes.empty());

    EXPECT_EQ(log[1].method, "POST");
    EXPECT_EQ(log[1].path, "/api");
    EXPECT_EQ(log[1].body, body);
    EXPECT_EQ(log[1].codes, (std::vector<std::string>{"050001", "999999"}));
    // Looked up in lower case although sent as Authorization, so the lookup must not depend on
    // case. The null check comes before the pointer is dereferenced.
    ASSERT_NE(log[1].headers.Find("authorization"), nullptr);
    EXPECT_EQ(*log[1].headers.Find("authorization"), "Bearer " + token);
    EXPECT_EQ(*log[1].headers.Find("content-type"), "application/x-msgpack");
    EXPECT_EQ(*log[1].headers.Find("accept"), "application/json");

    EXPECT_FALSE(log[2].headers.Contains("Authorization"));
    // The client sent no such header, so the log must not show one either.
    EXPECT_FALSE(log[2].headers.Contains("REMOTE_ADDR"));
    server_.ClearRequests();
    EXPECT_TRUE(server_.Requests().empty());
}

}  // namespace
}  // namespace Quillane::Testing
