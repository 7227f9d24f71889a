#pragma once

#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct MinigamePlayApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct MinigamePlayRequest {
    static constexpr auto WireMembers() { return WireMap(WireId("013001")); }
};

struct MinigamePlayBatch {
    MinigamePlayRequest request;
    UserStatusRequest userStatus;

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&MinigamePlayBatch::request), WireSlot(&MinigamePlayBatch::userStatus));
    }
};

// One play as the server drew it. Without "is_available" the minigame counts as closed.
struct MinigamePlay {
    std::int32_t point = 0;
    std::int32_t prize = 0;  // 1 to 5; any other value shows no symbol
    std::int32_t ad = 0;     // the bonus multiplier is ad + 1
    String adnetwork;
    bool isAvailable = false;
    std::int32_t availableAt = 0;  // read only when isAvailable is false; 0: no timer

    static constexpr auto WireMembers() {
        return WireMap(WireKey("point", &MinigamePlay::point), WireKey("prize", &MinigamePlay::prize),
                       WireKey("ad", &MinigamePlay::ad), WireKey("adnetwork", &MinigamePlay::adnetwork),
                       WireKey("is_available", &MinigamePlay::isAvailable),
                       WireKey("available_at", &MinigamePlay::availableAt));
    }
};

struct MinigamePlayResponse {
    std::optional<MinigamePlay> play;
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("013001", &MinigamePlayResponse::play),
                       WireKey("050001", &MinigamePlayResponse::userStatus));
    }
};

}  // namespace Quillane::Player::DramaApp
