/*
 * Describes call 012002, which sends a user-status request in the same batch, so one round trip
 * can also bring back the user's status, read from key 050001.
 */
#pragma once

#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"

#include <array>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct Api012002 {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct Api012002Request {
    static constexpr auto WireMembers() { return WireMap(WireId("012002")); }
};

struct Api012002Batch {
    Api012002Request request;
    UserStatusRequest userStatus;

    static constexpr auto WireMembers() {
        // Slots have no keys, so their order here is the order in the encoded array.
        return WireArray(WireSlot(&Api012002Batch::request), WireSlot(&Api012002Batch::userStatus));
    }
};

struct Api012002Response {
    // Can be empty, so test it before reading.
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() { return WireMap(WireKey("050001", &Api012002Response::userStatus)); }
};

}  // namespace Quillane::Player::DramaApp
