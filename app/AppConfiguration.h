#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

// What the app is configured with, never built in: the server's addresses and the client
// secret, the app's package identifier, and the optional store, games-service, social and
// web addresses. Read from a JSON object; keys it does not know are ignored.
struct AppConfiguration {
    std::string apiUrl;        // "api_url": every API batch is posted here
    std::string oauthUrl;      // "oauth_url": the token endpoint
    std::string clientSecret;  // "client_secret"
    std::string package;       // "package": the app's package identifier
    std::string storeUrl;      // "store_url": the app-details address of the store page
    std::string gamesService;  // "games_service": empty, no social platform
    std::string socialUrl;     // "social_url"
    std::string webUrl;        // "web_url"

    // None with error set to one line when the text is not a JSON object, a required key is
    // missing or empty, or a key holds something other than a string. The line never
    // carries a value (the secret must not reach a log).
    static std::optional<AppConfiguration> Parse(std::string_view json, std::string& error);

    // The store page of the package: the store address with the query key "id" set to it.
    std::string StorePageUrl() const;
};

}  // namespace Quillane::Player::DramaApp
