/*
 * Provokes failures whose texts carry addresses, tokens or credentials, gathers the texts that the
 * callers and the log receive, and searches them for the secrets. The scripts step through their
 * cases by count, so the number and order of attempts decide which failure a request meets.
 */
#include "net/connection/FormEncoding.h"
#include "tests/net/connection/ConnectionFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player::DramaApp::Testing {
namespace {

TEST_F(ConnectionTest, SecretsAndAddressesNeverReachTheLogOrFailureTexts) {
    Quillane::Testing::LogCapture log;
    int grants = 0;
    oauth = [&]() -> std::optional<Host::HttpReply> {
        switch (++grants) {
            // The upper-case host checks that an address is replaced whatever its case.
            case 1: return NetworkFailure("Could not resolve host: AUTH.quillane-test.invalid", true);
            case 2: return Reply(200, R"({"error":"invalid_grant"})");
            // The JSON stops inside the access token, so a parse error that quoted its input would
            // leak it.
            case 3: return Reply(200, std::string(R"({"token_type":"Bearer","access_token":")") + kAccess);
            case 4: return Reply(500, "");
            default: return TokenReply();
        }
    };
    int posts = 0;
    api = [&](const Host::HttpRequest&) -> std::optional<Host::HttpReply> {
        switch (++posts) {
            case 1:
                return NetworkFailure(
                    std::string("Failed to connect to api.quillane-test.invalid port 443 for ") + kApi, true);
            case 2: return Reply(200, "", {{"X-Status", "4"}});
            default: return Reply(200, "ok", {{"X-Status", "1"}});
        }
    };

    std::vector<std::string> texts;
    // Four token failures and one failed post use five attempts. The sixth meets X-Status 4, which
    // ends the request and drops the token.
    const auto refused = Send();
    ASSERT_TRUE(RunUntilDone(refused));
    EXPECT_EQ(refused->status, ServerStatus::TokenInvalid);
    texts.push_back(refused->text);

    connection_->SendRequest(
        {}, {1}, [](std::vector<std::uint8_t>, Host::HttpHeaders) {},
        [&](ServerStatus, std::string text) { texts.push_back(std::move(text)); });
    // Swapped in before another frame runs: the request above must first fetch a new token, so its
    // post already meets this script.
    api = [](const Host::HttpRequest&) {
        return std::optional<Host::HttpReply>(
            NetworkFailure("Failed to connect to api.quillane-test.invalid port 443", false));
    };
    ASSERT_TRUE(RunUntil([&] { return texts.size() == 2; }));
    EXPECT_EQ(texts.back(), "Failed to connect to <server> port 443");
    const auto afterRefusal = Send(RetryPolicy::OnlyWhenNotSent);
    ASSERT_TRUE(RunUntilDone(afterRefusal));
    texts.push_back(afterRefusal->text);

    ASSERT_GE(grants, 5);
    ASSERT_FALSE(log.Entries().empty());
    EXPECT_NE(log.Entries()[0].text.find("<server>"), std::string::npos) << log.Entries()[0].text;
    for (const auto& entry : log.Entries()) texts.push_back(entry.text);

    // The first request is the token post, whose body holds the client secret and the password
    // together.
    const std::string form = transport_->SentRequests().front().request.url == kOauth
                                 ? std::string(transport_->SentRequests().front().request.body.begin(),
                                               transport_->SentRequests().front().request.body.end())
                                 : std::string();
    ASSERT_FALSE(form.empty());
    // The client secret is listed raw and percent-encoded, since the form carries it in the
    // encoded spelling.
    const std::string secrets[] = {kSecret, PercentEncode(kSecret), kAccess, kRefresh, kGuid, form, kApi,
                                   kOauth,  "quillane-test.invalid"};
    for (const std::string& text : texts) {
        for (const std::string& secret : secrets) {
            EXPECT_EQ(text.find(secret), std::string::npos) << "\"" << secret << "\" in: " << text;
        }
        // The search is case-sensitive, so the upper-case host of the first failure is looked for
        // under its own spelling.
        EXPECT_EQ(text.find("AUTH.quillane"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace Quillane::Player::DramaApp::Testing
