#pragma once

#include "host/HttpSettings.h"

#include <string>

namespace Quillane::Player::DramaApp {

// Where the maker's server is and how the install proves itself to it. These come from the
// program's configuration, never from the code, and none of them is ever logged: the
// addresses stay out of log lines and failure texts, the client secret is sent only in the
// token request. Empty addresses make every request fail cleanly.
struct ServerSettings {
    std::string apiUrl;      // every API batch is posted here
    std::string oauthUrl;    // the token endpoint
    std::string storageUrl;  // manifests, story files and assets
    std::string clientSecret;
    // Time-outs and reply bounds of the HTTP transport that carries the requests.
    Host::HttpSettings http;
};

}  // namespace Quillane::Player::DramaApp
