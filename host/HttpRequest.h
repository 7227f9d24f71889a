#pragma once

#include "host/HttpHeaders.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Quillane::Host {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method = HttpMethod::Get;
    std::string url;  // http or https only
    // Sent in this order; an empty value is sent as a present, empty field.
    HttpHeaders headers;
    // The raw upload of a POST, sent byte for byte.
    std::vector<std::uint8_t> body;
    // Redirects are followed to https addresses only, so that headers carrying a secret
    // never go out in the clear (libcurl sends custom headers to a redirect's target too).
    bool secureRedirectsOnly = false;
};

}  // namespace Quillane::Host
