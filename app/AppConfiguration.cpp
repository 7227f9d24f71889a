/*
 * Turns the configuration text into an AppConfiguration and builds the store page address from it.
 * One table pairs JSON keys with the string members they fill, and the parser walks that table.
 * Parsing stops at the first problem, so a caller gets a whole configuration or none.
 */
#include "app/AppConfiguration.h"

#include <nlohmann/json.hpp>

#include <array>
#include <utility>

namespace Quillane::Player::DramaApp {

namespace {

struct Key {
    const char* name;
    std::string AppConfiguration::*field;
    bool required;
};

// Table order decides which problem is reported: with "api_url" and "package" both missing, the
// error names "api_url".
constexpr std::array<Key, 8> kKeys{{
    {"api_url", &AppConfiguration::apiUrl, true},
    {"oauth_url", &AppConfiguration::oauthUrl, true},
    {"client_secret", &AppConfiguration::clientSecret, true},
    {"package", &AppConfiguration::package, true},
    {"store_url", &AppConfiguration::storeUrl, false},
    {"games_service", &AppConfiguration::gamesService, false},
    {"social_url", &AppConfiguration::socialUrl, false},
    {"web_url", &AppConfiguration::webUrl, false},
}};

// Percent-encodes everything but the unreserved characters of RFC 3986.
std::string EscapeQueryValue(std::string_view value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : value) {
        // A plain char may be signed; byte 0xC3 would then be negative and index outside kHex.
        const auto u = static_cast<unsigned char>(c);
        const bool unreserved = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                                u == '-' || u == '.' || u == '_' || u == '~';
        if (unreserved) {
            out += c;
        } else {
            out += '%';
            // High half first: a space, 0x20, becomes "%20".
            out += kHex[u >> 4];
            out += kHex[u & 15];
        }
    }
    return out;
}

}  // namespace

std::optional<AppConfiguration> AppConfiguration::Parse(std::string_view json, std::string& error) {
    // The false turns exceptions off, so bad text comes back as a discarded value.
    const nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) {
        error = "the configuration is not valid JSON";
        return std::nullopt;
    }
    if (!root.is_object()) {
        error = "the configuration is not a JSON object";
        return std::nullopt;
    }
    AppConfiguration config;
    for (const Key& key : kKeys) {
        const auto found = root.find(key.name);
        // A null counts as a missing key, so an optional member just stays empty.
        if (found == root.end() || found->is_null()) {
            if (key.required) {
                error = std::string("the configuration has no \"") + key.name + "\"";
                return std::nullopt;
            }
            continue;
        }
        if (!found->is_string()) {
            error = std::string("the configuration's \"") + key.name + "\" is not a string";
            return std::nullopt;
        }
        config.*key.field = found->get<std::string>();
        if (key.required && (config.*key.field).empty()) {
            error = std::string("the configuration's \"") + key.name + "\" is empty";
            return std::nullopt;
        }
    }
    return config;
}

std::string AppConfiguration::StorePageUrl() const {
    if (storeUrl.empty()) return {};
    // With package "a.b", a store address "S" gives "S?id=a.b" and "S?hl=en" gives
    // "S?hl=en&id=a.b".
    const char joint = storeUrl.find('?') == std::string::npos ? '?' : '&';
    return storeUrl + joint + "id=" + EscapeQueryValue(package);
}

}  // namespace Quillane::Player::DramaApp
