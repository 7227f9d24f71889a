/*
 * Checks when a failed request is tried again, how long it waits and which status it ends with.
 * Time is counted in frames, so the tests compare exact frame numbers from the transport's log.
 * Token requests and batch posts draw on one budget of six attempts. The retry policy restricts
 * only the batch posts: under OnlyWhenNotSent a post is repeated only if the transport reports
 * that it was not sent.
 */
#include "tests/net/connection/ConnectionFixture.h"

namespace Quillane::Player::DramaApp::Testing {
namespace {

// At 30 frames a second: a post sent in frame s fails in frame s + 1, and the next attempt
// goes out 30 * wait frames later, after waits of 1, 2, 4, 8 and 16 s.
const std::vector<std::int64_t> kSixAttempts = {0, 31, 92, 213, 454, 935};
// The last attempt leaves in frame 935 and fails one frame later. The earlier steps add up the
// same way: sent in 31, failed in 32, 60 frames of waiting, sent in 92.
constexpr std::int64_t kFinalFailureFrame = 936;

TEST_F(ConnectionTest, NetworkDownWithATokenFailsAfterSixAttemptsAndThirtyOneSeconds) {
    bool granted = false;
    connection_->RequestOauth([&] { granted = true; });
    ASSERT_TRUE(RunUntil([&] { return granted; }));
    // Frames are taken relative to this one, because fetching the token has already used some.
    const std::int64_t start = host_.GetClock().FrameCount();
    api = [](const Host::HttpRequest&) {
        return std::optional<Host::HttpReply>(NetworkFailure("Connection refused", true));
    };

    const auto outcome = Send();
    ASSERT_TRUE(RunUntilDone(outcome));
    std::vector<std::int64_t> frames;
    for (std::int64_t frame : FramesTo(kApi)) frames.push_back(frame - start);
    EXPECT_EQ(frames, kSixAttempts);
    EXPECT_EQ(outcome->frame - start, kFinalFailureFrame);
    EXPECT_EQ(outcome->status, ServerStatus::NetworkError);
    EXPECT_EQ(outcome->text, "Connection refused");
    EXPECT_EQ(PostsTo(kOauth), 1u);
}

TEST_F(ConnectionTest, NetworkDownWithoutATokenEndsInOauthFailed) {
    oauth = [] { return std::optional<Host::HttpReply>(NetworkFailure("Connection refused", true)); };
    const auto outcome = Send();
    ASSERT_TRUE(RunUntilDone(outcome));
    // No offset is needed here: the request goes out in frame 0 of a fresh host.
    EXPECT_EQ(FramesTo(kOauth), kSixAttempts);
    EXPECT_EQ(PostsTo(kApi), 0u);
    EXPECT_EQ(outcome->frame, kFinalFailureFrame);
    // The caller learns that no token could be had; the transport's own text is not what it
    // receives.
    EXPECT_EQ(outcome->status, ServerStatus::TokenInvalid);
    EXPECT_EQ(outcome->text, "Oauth failed");
    EXPECT_EQ(outcome->calls, 1);
}

TEST_F(ConnectionTest, TokenFailuresAndTransportFailuresShareOneBudget) {
    int grants = 0;
    oauth = [&] { return std::optional<Host::HttpReply>(++grants <= 2 ? Reply(500, "busy") : TokenReply()); };
    api = [](const Host::HttpRequest&) {
        return std::optional<Host::HttpReply>(NetworkFailure("reset", false));
    };
    const auto outcome = Send();
    ASSERT_TRUE(RunUntilDone(outcome));
    // Two failed grants, a granted one, then three failed posts: six attempts in all. The
    // post follows the grant in the frame it arrived.
    EXPECT_EQ(FramesTo(kOauth), (std::vector<std::int64_t>{0, 31, 92}));
    // The grant and the first post belong to the same attempt, the third. That post fails in 94
    // and waits 4 s, because the two token failures have used up the 1 s and 2 s waits: 94 + 120 =
    // 214.
    EXPECT_EQ(FramesTo(kApi), (std::vector<std::int64_t>{93, 214, 455, 936}));
    EXPECT_EQ(outcome->status, ServerStatus::NetworkError);
    EXPECT_EQ(outcome->frame, 937);
}

TEST_F(ConnectionTest, FailuresAreRetriedByKind) {
    struct Case {
        const char* name;
        RetryPolicy retry;
        std::function<Host::HttpReply()> failure;
        // API posts expected: 3 means two failures and the answer, 1 means no retry.
        std::size_t posts;
        bool resultAtLast;
    };
    const auto refused = [] { return NetworkFailure("Connection refused", true); };
    const auto timedOut = [] { return NetworkFailure("Operation timed out", false); };
    const auto serverError = [] { return Reply(500, "oops"); };
    const auto status2 = [] { return Reply(200, "", {{"X-Status", "2"}}); };
    // The API fails twice with the given failure, then answers.
    const Case cases[] = {
        {"HTTP 500 is retried", RetryPolicy::Resend, serverError, 3, true},
        {"a lost reply is retried", RetryPolicy::Resend, timedOut, 3, true},
        {"a refused connection is retried", RetryPolicy::Resend, refused, 3, true},
        {"a status failure costs one attempt", RetryPolicy::Resend, status2, 1, false},
        {"not applied twice: refused connection retried", RetryPolicy::OnlyWhenNotSent, refused, 3, true},
        {"not applied twice: lost reply not retried", RetryPolicy::OnlyWhenNotSent, timedOut, 1, false},
        {"not applied twice: HTTP 500 not retried", RetryPolicy::OnlyWhenNotSent, serverError, 1, false},
        {"not applied twice: status failure", RetryPolicy::OnlyWhenNotSent, status2, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        api = [&](const Host::HttpRequest&) {
            return std::optional<Host::HttpReply>(++calls <= 2 ? c.failure()
                                                               : Reply(200, "done", {{"X-Status", "1"}}));
        };
        // Earlier cases stay in the log, so posts are counted from here. Token posts go to another
        // URL and do not count.
        const std::size_t before = PostsTo(kApi);
        const auto outcome = Send(c.retry);
        ASSERT_TRUE(RunUntilDone(outcome));
        // An unwanted first retry would come 30 frames after the failure, so 100 idle frames are
        // enough to expose it.
        RunUntil([] { return false; }, 100);
        EXPECT_EQ(PostsTo(kApi) - before, c.posts);
        EXPECT_EQ(outcome->result, c.resultAtLast);
        EXPECT_EQ(outcome->calls, 1);
    }
}

TEST_F(ConnectionTest, RequestsThatMustNotRepeatStillRetryTheirTokenRequest) {
    int grants = 0;
    oauth = [&] { return std::optional<Host::HttpReply>(++grants <= 3 ? Reply(503, "") : TokenReply()); };
    api = [](const Host::HttpRequest&) {
        return std::optional<Host::HttpReply>(NetworkFailure("timed out", false));
    };
    const auto outcome = Send(RetryPolicy::OnlyWhenNotSent);
    ASSERT_TRUE(RunUntilDone(outcome));
    // Three failed grants and the one that succeeds: the policy does not hold back token requests.
    // The single post then ends the request, since its failure has notSent false.
    EXPECT_EQ(PostsTo(kOauth), 4u);
    EXPECT_EQ(PostsTo(kApi), 1u);
    EXPECT_EQ(outcome->status, ServerStatus::NetworkError);
    EXPECT_EQ(outcome->text, "timed out");
}

TEST_F(ConnectionTest, TwoRequestsWithoutATokenEachFetchOneAndTheLaterWins) {
    int grants = 0;
    oauth = [&] {
        ++grants;
        return std::optional<Host::HttpReply>(
            Reply(200, R"({"token_type":"Bearer","expires_in":1,"access_token":"t)" + std::to_string(grants) +
                           R"(","refresh_token":"r"})"));
    };
    const auto first = Send();
    const auto second = Send();
    ASSERT_TRUE(RunUntil([&] { return first->calls > 0 && second->calls > 0; }));
    // Neither request waits for the other's token, because both were sent while none was held. The
    // replies come in order, so t1 is stored first and t2 replaces it.
    EXPECT_EQ(PostsTo(kOauth), 2u);
    ASSERT_TRUE(connection_->Token().has_value());
    EXPECT_EQ(connection_->Token()->accessToken, "t2");
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
