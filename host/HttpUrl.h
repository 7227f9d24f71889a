#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Host {

// The parts of an absolute URL as the transport's own parser reads them, so a check made
// on them holds for the address that is really fetched ("http://127.0.0.1@cdn.example/"
// names the host cdn.example).
struct HttpUrl {
    std::string scheme;  // lower case
    std::string host;    // lower case; IPv6 addresses in brackets
    int port = 0;        // the scheme's default when the URL names none
    std::string path;    // "/" at least

    // None for text that is not an absolute URL with a scheme and a host.
    static std::optional<HttpUrl> Parse(std::string_view url);

    // 127.0.0.0/8, ::1 or "localhost".
    bool IsLoopback() const;
    // Same scheme, host and port.
    bool SameOrigin(const HttpUrl& other) const;
};

}  // namespace Quillane::Host
