#pragma once

#include <cstdint>
#include <string>

namespace Quillane::Player::DramaApp {

// The app's copy of the reader's status on the server; moments are Unix seconds (UTC).
// Made only by DramaClient::ConvertUserStatus.
struct PlayerStatus {
    std::string userId;
    std::string language;  // the language code; empty when the server's language is not listed
    std::int32_t points = 0;
    std::int32_t tickets = 0;
    std::int32_t rubies = 0;
    std::int32_t freeTicketTime = 0;  // the next free ticket
    std::int32_t videoBonusTime = 0;  // when the video bonus is next available

    friend bool operator==(const PlayerStatus&, const PlayerStatus&) = default;
};

}  // namespace Quillane::Player::DramaApp
