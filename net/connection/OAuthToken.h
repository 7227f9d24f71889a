#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace Quillane::Player::DramaApp {

// A bearer token from the token endpoint. Only accessToken is ever sent; the token is used
// until the server refuses it, whatever expiresIn says.
struct OAuthToken {
    std::int32_t isInit = 0;
    std::string tokenType;
    std::int32_t expiresIn = 0;
    std::string accessToken;
    std::string refreshToken;

    // What a token reply decodes to: the token, the server's "error" value, or why the
    // reply could not be read. Failure texts never quote the reply, which may hold a token.
    struct ServerError {
        std::string error;
    };
    struct Unreadable {
        std::string reason;
    };
    using Decoded = std::variant<OAuthToken, ServerError, Unreadable>;

    // Reads the JSON reply of the token endpoint: "is_init" is optional (0), "token_type",
    // "expires_in", "access_token" and "refresh_token" are required. The integers may be
    // JSON integers or decimal strings within 32 bits.
    static Decoded Decode(std::string_view json);
};

}  // namespace Quillane::Player::DramaApp
