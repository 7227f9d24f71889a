/*
 * Splits URL text into its parts with libcurl's URL parser and answers loopback and same-origin
 * questions about them. Parse lower-cases the scheme and host and fills in the port, so the two
 * checks can compare fields directly.
 */
#include "host/HttpUrl.h"

#include <curl/curl.h>

#include <charconv>
#include <memory>
#include <system_error>

#include "host/AsciiText.h"

namespace Quillane::Host {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// curl allocates the text it hands out, so it is copied and released with curl_free. A part the
// URL lacks comes back as none.
std::optional<std::string> Part(CURLU* url, CURLUPart part, unsigned int flags) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, flags) != CURLUE_OK || text == nullptr) return std::nullopt;
    std::string value(text);
    curl_free(text);
    return value;
}

}  // namespace

std::optional<HttpUrl> HttpUrl::Parse(std::string_view url) {
    // c_str() below would end at an embedded NUL, and the parser would judge a shorter URL than
    // the caller passed.
    if (url.find('\0') != std::string_view::npos) return std::nullopt;
    std::unique_ptr<CURLU, UrlDeleter> handle(curl_url());
    if (!handle) return std::nullopt;
    const std::string text(url);
    // The flag also admits schemes libcurl can not fetch, so callers that need http or https must
    // check the scheme themselves.
    if (curl_url_set(handle.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return std::nullopt;
    }
    std::optional<std::string> scheme = Part(handle.get(), CURLUPART_SCHEME, 0);
    std::optional<std::string> host = Part(handle.get(), CURLUPART_HOST, 0);
    // With CURLU_DEFAULT_PORT an https URL without a port gives 443; a scheme without a known
    // default leaves port at 0.
    std::optional<std::string> port = Part(handle.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
    std::optional<std::string> path = Part(handle.get(), CURLUPART_PATH, 0);
    if (!scheme || !host || host->empty()) return std::nullopt;
    HttpUrl parts;
    parts.scheme = LowerAscii(*scheme);
    parts.host = LowerAscii(*host);
    if (port) {
        const auto [end, error] = std::from_chars(port->data(), port->data() + port->size(), parts.port);
        if (error != std::errc() || end != port->data() + port->size()) return std::nullopt;
    }
    parts.path = path && !path->empty() ? std::move(*path) : std::string("/");
    return parts;
}

bool HttpUrl::IsLoopback() const {
    if (host == "localhost" || host == "[::1]") return true;
    // A dotted IPv4 address whose first part is 127; curl has normalised the forms.
    return host.rfind("127.", 0) == 0 && host.find_first_not_of("0123456789.") == std::string::npos;
}

bool HttpUrl::SameOrigin(const HttpUrl& other) const {
    return scheme == other.scheme && host == other.host && port == other.port;
}

}  // namespace Quillane::Host
