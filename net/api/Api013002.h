/*
 * Describes call 013002, batched with a user-status request; the reply pairs a point balance with
 * the user's status, each under its own key.
 */
#pragma once

#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

// The minigame's ad bonus.
struct Api013002 {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct Api013002Request {
    static constexpr auto WireMembers() { return WireMap(WireId("013002")); }
};

struct Api013002Batch {
    Api013002Request request;
    UserStatusRequest userStatus;

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&Api013002Batch::request), WireSlot(&Api013002Batch::userStatus));
    }
};

// The value under 013002 is itself a map, so a reply of {"013002": {"point": 5}} gives
// balance->point == 5.
struct PointBalance {
    std::int32_t point = 0;

    static constexpr auto WireMembers() { return WireMap(WireKey("point", &PointBalance::point)); }
};

struct Api013002Response {
    // Separate from the status: an empty balance means no value was read, while a present one may
    // hold 0 points.
    std::optional<PointBalance> balance;
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("013002", &Api013002Response::balance),
                       WireKey("050001", &Api013002Response::userStatus));
    }
};

}  // namespace Quillane::Player::DramaApp
