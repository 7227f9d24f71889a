/*
 * Checks how the connection reads the X-Status header, what it puts into its posts, when it
 * fetches a token, and how the shared runner is created and replaced. An absent or empty status,
 * or 1, gives a result; the other values tried give a failure that is not retried. Only status 4
 * costs the connection its token, so the request after it has to fetch another one first.
 */
#include "tests/net/connection/ConnectionFixture.h"

namespace Quillane::Player::DramaApp::Testing {
namespace {

TEST_F(ConnectionTest, StatusHeaderDecidesBetweenResultAndFailure) {
    struct Case {
        const char* name;  // header name as the server wrote it
        std::optional<std::string> value;
        bool result;
        ServerStatus status;
        std::string text;
        bool tokenDropped;
    };
    // A value must be plain digits that name a known status. 4294967297 is 2^32 + 1, which would
    // pass for 1 if it were cut to 32 bits; +1 and 1.0 are likewise refused and not read as 1.
    const Case cases[] = {
        {"X-Status", std::nullopt, true, ServerStatus::Ok, "", false},
        {"X-Status", "", true, ServerStatus::Ok, "", false},
        {"X-Status", "1", true, ServerStatus::Ok, "", false},
        {"X-Status", "2", false, ServerStatus::ServerError, "X_RESPONSE_STATUS: ServerError", false},
        {"X-Status", "3", false, ServerStatus::UpdateRequired, "X_RESPONSE_STATUS: UpdateRequired", false},
        {"X-Status", "4", false, ServerStatus::TokenInvalid, "X_RESPONSE_STATUS: TokenInvalid", true},
        {"X-Status", "100", false, ServerStatus::Maintenance, "X_RESPONSE_STATUS: Maintenance", false},
        {"X-Status", "126", false, ServerStatus::NetworkError, "X_RESPONSE_STATUS: NetworkError", false},
        {"X-Status", "127", false, ServerStatus::InvalidResponse, "X_RESPONSE_STATUS: InvalidResponse",
         false},
        {"X-Status", "0", false, ServerStatus::InvalidResponse, "Incorrect X_RESPONSE_STATUS: 0", false},
        {"X-Status", "7", false, ServerStatus::InvalidResponse, "Incorrect X_RESPONSE_STATUS: 7", false},
        {"X-Status", "abc", false, ServerStatus::InvalidResponse, "Incorrect X_RESPONSE_STATUS: abc", false},
        {"X-Status", "+1", false, ServerStatus::InvalidResponse, "Incorrect X_RESPONSE_STATUS: +1", false},
        {"X-Status", "-4", false, ServerStatus::InvalidResponse, "Incorrect X_RESPONSE_STATUS: -4", false},
        {"X-Status", "1.0", false, ServerStatus::InvalidResponse, "Incorrect X_RESPONSE_STATUS: 1.0", false},
        {"X-Status", "4294967297", false, ServerStatus::InvalidResponse,
         "Incorrect X_RESPONSE_STATUS: 4294967297", false},
        // HTTP/2 servers write every header name in lower case.
        {"x-status", "100", false, ServerStatus::Maintenance, "X_RESPONSE_STATUS: Maintenance", false},
        {"X-STATUS", "4", false, ServerStatus::TokenInvalid, "X_RESPONSE_STATUS: TokenInvalid", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.value.value_or("(absent)"));
        // A new connection starts without a token, so a token dropped by one case cannot affect
        // the next.
        connection_ = MakeConnection();
        api = [&](const Host::HttpRequest&) {
            // An unrelated header travels with each reply, to check that a result hands on headers
            // other than X-Status.
            Host::HttpHeaders headers{{"X-analytics", "0"}};
            if (c.value) headers.Add(c.name, *c.value);
            // The explicit length keeps the zero byte: built from the bare literal, the string
            // would end after one byte.
            return std::optional<Host::HttpReply>(Reply(200, std::string("\x81\x00\xff", 3), headers));
        };
        const std::size_t before = PostsTo(kApi);
        const auto outcome = Send();
        ASSERT_TRUE(RunUntilDone(outcome));
        // A first retry would come after a wait of 30 frames, so 60 would show it.
        RunUntil([] { return false; }, 60);  // nothing more comes: no retry, no second callback

        EXPECT_EQ(outcome->calls, 1);
        EXPECT_EQ(PostsTo(kApi) - before, 1u);
        EXPECT_EQ(outcome->result, c.result);
        if (c.result) {
            EXPECT_EQ(outcome->body, std::string("\x81\x00\xff", 3));
            ASSERT_NE(outcome->headers.Find("X-analytics"), nullptr);
        } else {
            EXPECT_EQ(outcome->status, c.status);
            EXPECT_EQ(outcome->text, c.text);
        }
        EXPECT_EQ(!connection_->Token().has_value(), c.tokenDropped);
    }
}

TEST_F(ConnectionTest, RefusedTokenIsReplacedBeforeTheNextPost) {
    int apiCalls = 0;
    api = [&](const Host::HttpRequest&) {
        ++apiCalls;
        return std::optional<Host::HttpReply>(Reply(200, "", {{"X-Status", apiCalls == 2 ? "4" : "1"}}));
    };
    ASSERT_TRUE(RunUntilDone(Send()));
    const auto refused = Send();
    ASSERT_TRUE(RunUntilDone(refused));
    EXPECT_EQ(refused->status, ServerStatus::TokenInvalid);
    EXPECT_FALSE(connection_->Token().has_value());

    ASSERT_TRUE(RunUntilDone(Send()));
    std::vector<std::string> order;
    for (const auto& sent : transport_->SentRequests())
        order.push_back(sent.request.url == kOauth ? "oauth" : "api");
    // The refused post is not repeated with a new token; the second token request belongs to the
    // third send.
    EXPECT_EQ(order, (std::vector<std::string>{"oauth", "api", "api", "oauth", "api"}));
}

TEST_F(ConnectionTest, PostCarriesTheBodyAndItsFixedHeaders) {
    // The caller sets the three headers that the connection controls, one of them in lower case,
    // along with two of its own.
    Host::HttpHeaders headers{{"content-type", "text/plain"},
                              {"X-appVersion", "1.2.3"},
                              {"Accept", "*/*"},
                              {"X-referrer", ""},
                              {"Authorization", "Basic stale"}};
    // Six bytes with a zero inside, so a body treated as a C string would arrive short.
    const std::string body("\x92\xa2id\x00\xc0", 6);
    const auto outcome = Send(RetryPolicy::Resend, headers, body);
    ASSERT_TRUE(RunUntilDone(outcome));
    ASSERT_TRUE(outcome->result);

    // A reference into the transport's log, which a later send may reallocate; it is not used
    // after the comparison below.
    const Host::HttpRequest& post = transport_->SentRequests().back().request;
    EXPECT_EQ(post.url, kApi);
    EXPECT_EQ(post.method, Host::HttpMethod::Post);
    EXPECT_EQ(std::string(post.body.begin(), post.body.end()), body);
    std::vector<std::pair<std::string, std::string>> fields;
    for (const auto& field : post.headers.Fields()) fields.emplace_back(field.name, field.value);
    // Order counts in this comparison: the fixed values replace the caller's in place, the
    // lower-case name keeps its spelling, and the empty X-referrer is not dropped.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"content-type", "application/x-msgpack"},
        {"X-appVersion", "1.2.3"},
        {"Accept", "application/json"},
        {"X-referrer", ""},
        {"Authorization", std::string("Bearer ") + kAccess}};
    EXPECT_EQ(fields, expected);

    // Without headers the map is a new one.
    ASSERT_TRUE(RunUntilDone(Send(RetryPolicy::Resend, std::nullopt)));
    // These are Content-Type, Accept and Authorization; nothing from the previous send's headers
    // carries over.
    EXPECT_EQ(transport_->SentRequests().back().request.headers.Size(), 3u);
}

TEST_F(ConnectionTest, TokenRequestIsTheEncodedPasswordGrant) {
    struct Case {
        std::optional<std::string> package;
        std::string packageField;
    };
    // A missing package still sends its field, with no value. The ü is two bytes in UTF-8, C3 BC,
    // and each is encoded on its own.
    const Case cases[] = {
        {"com.example.story", "com.example.story"}, {std::nullopt, ""}, {"a b/ü", "a%20b%2F%C3%BC"}};
    for (const Case& c : cases) {
        connection_ = MakeConnection(c.package);
        bool finished = false;
        connection_->RequestOauth([&] { finished = true; });
        // Without a token the callback waits for the reply, so it cannot have run before a frame
        // does.
        EXPECT_FALSE(finished);
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        ASSERT_TRUE(connection_->Token().has_value());

        const Host::HttpRequest& post = transport_->SentRequests().back().request;
        EXPECT_EQ(post.url, kOauth);
        // The space in the secret goes out as %20 and its + as %2B, so the two stay distinct.
        EXPECT_EQ(std::string(post.body.begin(), post.body.end()),
                  "grant_type=password&client_id=2&client_secret=client%20secret%26%3D%2B%2A%2F"
                  "&username=0123456789abcdef0123456789abcdef&password=f02a3420b386b215755195d283d9b80b"
                  "&package_name=" +
                      c.packageField + "&app_type_id=1&scope=%2A");
        ASSERT_EQ(post.headers.Size(), 1u);
        EXPECT_EQ(*post.headers.Find("Content-Type"), "application/x-www-form-urlencoded");
    }
    // A token held: no second request, and the caller hears at once.
    const std::size_t posts = PostsTo(kOauth);
    bool finished = false;
    // The connection of the last case still holds its token, so the callback runs inside this
    // call.
    connection_->RequestOauth([&] { finished = true; });
    EXPECT_TRUE(finished);
    EXPECT_EQ(PostsTo(kOauth), posts);
}

TEST_F(ConnectionTest, RunnerIsOneSceneObjectMadeOnFirstNeed) {
    // A connection already exists here; building it does not create the runner.
    EXPECT_EQ(ConnectionRunner::Find(), nullptr);
    EXPECT_EQ(host_.FindObject("DramaServer Connection"), nullptr);
    ASSERT_TRUE(RunUntilDone(Send()));
    ConnectionRunner* runner = ConnectionRunner::Find();
    ASSERT_NE(runner, nullptr);
    EXPECT_EQ(&runner->Object(), host_.FindObject("DramaServer Connection"));
    // A lone request holds one place at a time, for its token post and then for its batch, so the
    // count peaks at 1. This is not the limit, since two requests can be in flight together.
    EXPECT_EQ(runner->maxInFlight, 1);
    EXPECT_EQ(runner->inFlight, 0);

    // A second connection shares it.
    connection_ = MakeConnection();
    ASSERT_TRUE(RunUntilDone(Send()));
    EXPECT_EQ(ConnectionRunner::Find(), runner);
    EXPECT_EQ(host_.ObjectCount(), 1u);

    // Destroyed, it is made again when next needed.
    runner->Object().Destroy();
    // A frame runs between Destroy and the lookup, so that the removal has taken effect by then.
    host_.RunFrame();
    EXPECT_EQ(ConnectionRunner::Find(), nullptr);
    connection_ = MakeConnection();
    ASSERT_TRUE(RunUntilDone(Send()));
    EXPECT_NE(ConnectionRunner::Find(), nullptr);
    EXPECT_EQ(host_.ObjectCount(), 1u);
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
