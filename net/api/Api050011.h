/*
 * Describes call 050011, batched with a user-status request, whose reply holds a flag and the
 * user's status side by side.
 */
#pragma once

#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

// The ticket refill.
struct Api050011 {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct Api050011Request {
    static constexpr auto WireMembers() { return WireMap(WireId("050011")); }
};

struct Api050011Batch {
    Api050011Request request;
    UserStatusRequest userStatus;

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&Api050011Batch::request), WireSlot(&Api050011Batch::userStatus));
    }
};

// The flag is a strict bool; the status applies whatever it says.
struct Api050011Response {
    // Read straight from the id's key, with no nested map: {"050011": true} sets it to true. It
    // starts as false, so false alone does not prove the server sent a value.
    bool refill = false;
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("050011", &Api050011Response::refill),
                       WireKey("050001", &Api050011Response::userStatus));
    }
};

}  // namespace Quillane::Player::DramaApp
