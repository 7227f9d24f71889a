/*
 * Checks that the runner lets two requests be in flight at once, whether they fetch tokens or post
 * batches, and hands a freed place to the next one waiting. The tests hold replies back by
 * returning nothing from the scripts, then read inFlight and the transport's log to see which
 * requests got through.
 */
#include "tests/net/connection/ConnectionFixture.h"

namespace Quillane::Player::DramaApp::Testing {
namespace {

TEST_F(ConnectionTest, ThreeRequestsInOneFrameStartTwoAndTheThirdWhenOneFinishes) {
    bool granted = false;
    // With a token already held, the three sends below go straight to the API, so the log of posts
    // shows the gate alone.
    connection_->RequestOauth([&] { granted = true; });
    ASSERT_TRUE(RunUntil([&] { return granted; }));

    // Posts are held until released, by body.
    std::set<std::string> released;
    api = [&](const Host::HttpRequest& request) -> std::optional<Host::HttpReply> {
        const std::string body(request.body.begin(), request.body.end());
        if (released.count(body) == 0) return std::nullopt;
        return Reply(200, body, {{"X-Status", "1"}});
    };
    const std::int64_t frame = host_.GetClock().FrameCount();
    const auto first = Send(RetryPolicy::Resend, {}, "first");
    const auto second = Send(RetryPolicy::Resend, {}, "second");
    const auto third = Send(RetryPolicy::Resend, {}, "third");
    ConnectionRunner& runner = *ConnectionRunner::Find();
    EXPECT_EQ(FramesTo(kApi), (std::vector<std::int64_t>{frame, frame}));
    EXPECT_EQ(runner.inFlight, 2);

    host_.RunFrames(10);
    EXPECT_EQ(PostsTo(kApi), 2u);
    EXPECT_EQ(runner.inFlight, 2);

    // Releasing the second request first shows that whichever request finishes frees a place,
    // whatever the sending order. The third is posted in the very frame the second completes.
    released.insert("second");
    host_.RunFrame();
    const std::int64_t finished = host_.GetClock().FrameCount();
    EXPECT_EQ(second->frame, finished);
    EXPECT_EQ(FramesTo(kApi), (std::vector<std::int64_t>{frame, frame, finished}));
    EXPECT_EQ(std::string(transport_->SentRequests().back().request.body.begin(),
                          transport_->SentRequests().back().request.body.end()),
              "third");
    EXPECT_EQ(runner.inFlight, 2);

    released.insert("first");
    released.insert("third");
    ASSERT_TRUE(RunUntil([&] { return first->calls > 0 && third->calls > 0; }));
    EXPECT_EQ(runner.inFlight, 0);
    EXPECT_EQ(first->body, "first");
    EXPECT_EQ(third->body, "third");
}

TEST_F(ConnectionTest, TokenRequestsPassTheSameGate) {
    oauth = [] { return std::optional<Host::HttpReply>(); };  // held
    Send();
    Send();
    Send();
    host_.RunFrames(5);
    // Without a token each request starts with a token post; with both places held, the third
    // sends nothing.
    EXPECT_EQ(PostsTo(kOauth), 2u);
    EXPECT_EQ(ConnectionRunner::Find()->inFlight, 2);
}

TEST_F(ConnectionTest, ThrowingCallbackStillFreesItsPlace) {
    bool granted = false;
    connection_->RequestOauth([&] { granted = true; });
    ASSERT_TRUE(RunUntil([&] { return granted; }));
    // The exception must neither escape the frame loop nor keep the place: inFlight returns to 0
    // and a later request completes.
    connection_->SendRequest(
        {}, {1}, [](std::vector<std::uint8_t>, Host::HttpHeaders) { throw std::runtime_error("caller bug"); },
        [](ServerStatus, std::string) {});
    host_.RunFrames(3);
    EXPECT_EQ(ConnectionRunner::Find()->inFlight, 0);
    ASSERT_TRUE(RunUntilDone(Send()));
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
