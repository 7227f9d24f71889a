#pragma once

#include <cstdint>
#include <string>

namespace Quillane::Player::DramaApp {

// What the login grants and offers; a chapter end fills only the two bonuses.
struct LoginRewards {
    std::int32_t bonusTickets = 0;
    std::int32_t bonusRubies = 0;
    std::int32_t adBonus = 0;
    std::string adNetwork;  // the rewarded-video network; nothing in the app reads it
    std::string minigameName;
    std::int32_t minigameBadge = 0;  // 1: show the badge
    bool minigameAvailable = false;
    std::int32_t minigameAvailableAt = 0;  // Unix seconds (UTC)

    friend bool operator==(const LoginRewards&, const LoginRewards&) = default;
};

}  // namespace Quillane::Player::DramaApp
