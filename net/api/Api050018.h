/*
 * Describes call 050018, which asks for a bonus and the user's status in one batch and reads both
 * answers from one reply map.
 */
#pragma once

#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

// The video bonus.
struct Api050018 {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct Api050018Request {
    static constexpr auto WireMembers() { return WireMap(WireId("050018")); }
};

// Not an IAnalyticsCarrier, so SendRequest skips the analytics step for this batch and pending
// records stay where they are.
struct Api050018Batch {
    Api050018Request request;
    UserStatusRequest userStatus;

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&Api050018Batch::request), WireSlot(&Api050018Batch::userStatus));
    }
};

// The flag is a strict bool; the status applies whatever it says.
struct Api050018Response {
    bool hasBonus = false;
    // Optional apart from the flag: hasBonus can be true while this is empty, so check each one
    // separately.
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("050018", &Api050018Response::hasBonus),
                       WireKey("050001", &Api050018Response::userStatus));
    }
};

}  // namespace Quillane::Player::DramaApp
