#include "net/connection/ServerStatus.h"

namespace Quillane::Player::DramaApp {

std::optional<ServerStatus> ServerStatusFromValue(std::int32_t value) {
    switch (static_cast<ServerStatus>(value)) {
        case ServerStatus::Ok:
        case ServerStatus::ServerError:
        case ServerStatus::UpdateRequired:
        case ServerStatus::TokenInvalid:
        case ServerStatus::Maintenance:
        case ServerStatus::NetworkError:
        case ServerStatus::InvalidResponse: return static_cast<ServerStatus>(value);
    }
    return std::nullopt;
}

std::string_view ServerStatusName(ServerStatus status) {
    switch (status) {
        case ServerStatus::Ok: return "Ok";
        case ServerStatus::ServerError: return "ServerError";
        case ServerStatus::UpdateRequired: return "UpdateRequired";
        case ServerStatus::TokenInvalid: return "TokenInvalid";
        case ServerStatus::Maintenance: return "Maintenance";
        case ServerStatus::NetworkError: return "NetworkError";
        case ServerStatus::InvalidResponse: return "InvalidResponse";
    }
    return "";
}

}  // namespace Quillane::Player::DramaApp
