#include "net/connection/OAuthToken.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <limits>
#include <optional>

namespace Quillane::Player::DramaApp {
namespace {

using Json = nlohmann::json;

std::optional<std::int32_t> ReadInt32(const Json& value) {
    std::int64_t number = 0;
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            const auto unsignedValue = value.get<std::uint64_t>();
            if (unsignedValue > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
                return std::nullopt;
            }
            return static_cast<std::int32_t>(unsignedValue);
        }
        number = value.get<std::int64_t>();
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        const char* end = text.data() + text.size();
        const auto [last, error] = std::from_chars(text.data(), end, number);
        if (text.empty() || error != std::errc() || last != end) return std::nullopt;
    } else {
        return std::nullopt;
    }
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(number);
}

}  // namespace

OAuthToken::Decoded OAuthToken::Decode(std::string_view json) {
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded()) return Unreadable{"the reply is not JSON"};
    if (!root.is_object()) return Unreadable{"the reply is not a JSON object"};
    if (const auto found = root.find("error"); found != root.end()) {
        return ServerError{found->is_string() ? found->get<std::string>() : found->dump()};
    }

    OAuthToken token;
    std::optional<Unreadable> problem;
    auto integer = [&](const char* key, std::int32_t& into, bool required) {
        const auto found = root.find(key);
        if (found == root.end()) {
            if (required && !problem) problem = Unreadable{std::string("\"") + key + "\" is missing"};
            return;
        }
        const std::optional<std::int32_t> value = ReadInt32(*found);
        if (!value) {
            if (!problem) problem = Unreadable{std::string("\"") + key + "\" is not a 32-bit integer"};
            return;
        }
        into = *value;
    };
    auto text = [&](const char* key, std::string& into) {
        const auto found = root.find(key);
        if (found == root.end()) {
            if (!problem) problem = Unreadable{std::string("\"") + key + "\" is missing"};
        } else if (!found->is_string()) {
            if (!problem) problem = Unreadable{std::string("\"") + key + "\" is not a string"};
        } else {
            into = found->get<std::string>();
        }
    };
    integer("is_init", token.isInit, false);
    text("token_type", token.tokenType);
    integer("expires_in", token.expiresIn, true);
    text("access_token", token.accessToken);
    text("refresh_token", token.refreshToken);
    if (problem) return *problem;
    return token;
}

}  // namespace Quillane::Player::DramaApp
