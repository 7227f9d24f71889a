/*
 * Feeds OAuth token replies to a connection and checks whether each becomes a stored token, what
 * is logged, and how a refused reply affects an ordinary request. The first test runs a table of
 * replies through RequestOauth, the second looks at the text fields of a stored token, and the
 * third goes through Send. Replies come from the fixture's oauth callback, which has to be set
 * before the request starts. The tests then wait with RunUntil or RunUntilDone before they look at
 * any result.
 */
#include "tests/net/connection/ConnectionFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player::DramaApp::Testing {
namespace {

using Host::LogLevel;

TEST_F(ConnectionTest, TokenRepliesAreAcceptedOrRefused) {
    struct Case {
        const char* name;
        Host::HttpReply reply;
        bool accepted;
        // Compared only in accepted rows. A reply without is_init is still accepted and gives 0
        // here; refused rows fill both numbers with 0 as padding.
        std::int32_t isInit;
        std::int32_t expiresIn;
        std::string logged;  // the one line expected, at error level unless empty
        LogLevel level;
    };
    // The order of checks shows in the expected texts. The 401 row carries a JSON error key, yet
    // the status line is logged, so the status counts before the body. An error key counts before
    // missing fields: the invalid_grant row has no expires_in and still logs the error's own text.
    // 4294967296 is 2 to the power 32, too large for 32 bits, and is refused instead of wrapping
    // to 0.
    const Case cases[] = {
        {"complete", Reply(200, TokenJson()), true, 1, 3600, "", LogLevel::Error},
        {"without is_init",
         Reply(200, R"({"token_type":"Bearer","expires_in":60,"access_token":"a","refresh_token":"r"})"),
         true, 0, 60, "", LogLevel::Error},
        {"integers as decimal text",
         Reply(
             200,
             R"({"is_init":"1","token_type":"Bearer","expires_in":"7200","access_token":"a","refresh_token":"r"})"),
         true, 1, 7200, "", LogLevel::Error},
        {"unknown keys are ignored",
         Reply(
             200,
             R"({"scope":"*","token_type":"Bearer","expires_in":1,"access_token":"a","refresh_token":"r"})"),
         true, 0, 1, "", LogLevel::Error},
        {"without expires_in",
         Reply(200, R"({"token_type":"Bearer","access_token":"a","refresh_token":"r"})"), false, 0, 0,
         "Oauth token reply unreadable: \"expires_in\" is missing", LogLevel::Error},
        {"without access_token", Reply(200, R"({"token_type":"Bearer","expires_in":1,"refresh_token":"r"})"),
         false, 0, 0, "Oauth token reply unreadable: \"access_token\" is missing", LogLevel::Error},
        {"numeric access_token",
         Reply(200, R"({"token_type":"Bearer","expires_in":1,"access_token":12345,"refresh_token":"r"})"),
         false, 0, 0, "Oauth token reply unreadable: \"access_token\" is not a string", LogLevel::Error},
        {"expires_in beyond 32 bits",
         Reply(200, R"({"token_type":"B","expires_in":4294967296,"access_token":"a","refresh_token":"r"})"),
         false, 0, 0, "Oauth token reply unreadable: \"expires_in\" is not a 32-bit integer",
         LogLevel::Error},
        {"expires_in as a fraction",
         Reply(200, R"({"token_type":"B","expires_in":1.5,"access_token":"a","refresh_token":"r"})"), false,
         0, 0, "Oauth token reply unreadable: \"expires_in\" is not a 32-bit integer", LogLevel::Error},
        {"is_init as junk text",
         Reply(200,
               R"({"is_init":"yes","token_type":"B","expires_in":1,"access_token":"a","refresh_token":"r"})"),
         false, 0, 0, "Oauth token reply unreadable: \"is_init\" is not a 32-bit integer", LogLevel::Error},
        {"error key", Reply(200, R"({"error":"invalid_grant","access_token":"a"})"), false, 0, 0,
         "Oauth error: invalid_grant", LogLevel::Error},
        {"error key with an object", Reply(200, R"({"error":{"code":7}})"), false, 0, 0,
         R"(Oauth error: {"code":7})", LogLevel::Error},
        {"truncated JSON", Reply(200, R"({"access_token":"half-a-tok)"), false, 0, 0,
         "Oauth token reply unreadable: the reply is not JSON", LogLevel::Error},
        {"empty body", Reply(200, ""), false, 0, 0, "Oauth token reply unreadable: the reply is not JSON",
         LogLevel::Error},
        {"array", Reply(200, "[1,2]"), false, 0, 0,
         "Oauth token reply unreadable: the reply is not a JSON object", LogLevel::Error},
        {"HTTP error", Reply(401, R"({"error":"invalid_client"})"), false, 0, 0, "HTTP/1.1 401",
         LogLevel::Warning},
        {"network error", NetworkFailure("Connection refused", true), false, 0, 0, "Connection refused",
         LogLevel::Warning},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new connection for each row, so that a token accepted in one row can't make a later
        // refused row appear to have one.
        connection_ = MakeConnection();
        oauth = [&] { return std::optional<Host::HttpReply>(c.reply); };
        // Created inside the loop, so the entries counted below belong to this row alone.
        Quillane::Testing::LogCapture log;
        bool finished = false;
        connection_->RequestOauth([&] { finished = true; });
        // An ASSERT leaves the whole test, so a row that never finishes also stops the rows after
        // it.
        ASSERT_TRUE(RunUntil([&] { return finished; }));
        // Has to come before the branch, which dereferences the token in accepted rows.
        ASSERT_EQ(connection_->Token().has_value(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(connection_->Token()->isInit, c.isInit);
            EXPECT_EQ(connection_->Token()->expiresIn, c.expiresIn);
            EXPECT_TRUE(log.Entries().empty());
        } else {
            // Exactly one line: a refusal that is silent or logged twice fails, and the index
            // below needs the entry to exist.
            ASSERT_EQ(log.Entries().size(), 1u);
            EXPECT_EQ(log.Entries()[0].level, c.level);
            EXPECT_EQ(log.Entries()[0].text, c.logged);
        }
    }
}

TEST_F(ConnectionTest, CompleteTokenKeepsEveryField) {
    bool finished = false;
    connection_->RequestOauth([&] { finished = true; });
    ASSERT_TRUE(RunUntil([&] { return finished; }));
    ASSERT_TRUE(connection_->Token().has_value());
    const OAuthToken& token = *connection_->Token();
    EXPECT_EQ(token.tokenType, "Bearer");
    EXPECT_EQ(token.accessToken, kAccess);
    EXPECT_EQ(token.refreshToken, kRefresh);
}

// The reply has status 200 but lacks expires_in, so it is refused on its content. Send must then
// report the token failure, after asking for a token six times and without a single post to kApi.
TEST_F(ConnectionTest, RefusedTokenReplyCountsAsAFailedTokenRequest) {
    oauth = [] {
        return std::optional<Host::HttpReply>(
            Reply(200, R"({"token_type":"B","access_token":"a","refresh_token":"r"})"));
    };
    const auto outcome = Send();
    ASSERT_TRUE(RunUntilDone(outcome));
    EXPECT_EQ(PostsTo(kOauth), 6u);
    EXPECT_EQ(PostsTo(kApi), 0u);
    EXPECT_EQ(outcome->status, ServerStatus::TokenInvalid);
    EXPECT_EQ(outcome->text, "Oauth failed");
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
