#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

// Outcome codes of one server exchange; the server sends them in the "X-Status" reply
// header, and the connection adds its own for transport and token failures.
enum class ServerStatus : std::int32_t {
    Ok = 1,
    ServerError = 2,
    UpdateRequired = 3,
    TokenInvalid = 4,
    Maintenance = 100,
    NetworkError = 126,
    InvalidResponse = 127,
};

// The status of that value, or nothing when the value names none.
std::optional<ServerStatus> ServerStatusFromValue(std::int32_t value);
// The name as it appears in failure texts ("Maintenance").
std::string_view ServerStatusName(ServerStatus status);

}  // namespace Quillane::Player::DramaApp
