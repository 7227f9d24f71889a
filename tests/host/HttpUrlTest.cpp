/*
 * Checks how HttpUrl splits a URL into host, port and path, and which hosts and origins it treats
 * as equal or local. Each row is parsed once; rows without a host expect Parse to return nothing.
 */
#include "host/HttpUrl.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

TEST(HttpUrlTest, PartsAsTheTransportReadsThem) {
    struct Case {
        std::string url;
        std::optional<std::string> host;  // none: not an absolute URL
        int port;
        std::string path;
        bool loopback;
    };
    const std::vector<Case> cases = {
        {"https://CDN.Example/a/b.png", "cdn.example", 443, "/a/b.png", false},
        {"http://cdn.example", "cdn.example", 80, "/", false},
        {"http://127.0.0.1:8080/x", "127.0.0.1", 8080, "/x", true},
        {"http://127.0.0.1@cdn.example/x", "cdn.example", 80, "/x", false},
        {"http://127.0.0.1.evil.example/x", "127.0.0.1.evil.example", 80, "/x", false},
        {"http://[::1]:9/x", "[::1]", 9, "/x", true},
        {"http://LOCALHOST/x", "localhost", 80, "/x", true},
        {"relative/path", std::nullopt, 0, "", false},
        {"", std::nullopt, 0, "", false},
        {std::string("http://a\0b/", 11), std::nullopt, 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::optional<HttpUrl> parts = HttpUrl::Parse(c.url);
        ASSERT_EQ(parts.has_value(), c.host.has_value());
        if (!parts) continue;
        EXPECT_EQ(parts->host, *c.host);
        EXPECT_EQ(parts->port, c.port);
        EXPECT_EQ(parts->path, c.path);
        EXPECT_EQ(parts->IsLoopback(), c.loopback);
    }
    // Case is ignored and 443 is the https default, so both sides are the same origin.
    EXPECT_TRUE(
        HttpUrl::Parse("https://a.example/x")->SameOrigin(*HttpUrl::Parse("HTTPS://A.example:443/y")));
    EXPECT_FALSE(HttpUrl::Parse("https://a.example/x")->SameOrigin(*HttpUrl::Parse("http://a.example/x")));
}

}  // namespace
}  // namespace Quillane::Host
