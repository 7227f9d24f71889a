/*
 * Describes a call whose batch holds one sub-request, 012001, with nothing in it but its id, and
 * whose reply record reads no keys.
 */
#pragma once

#include "net/wire/WireRecord.h"

#include <array>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct Api012001 {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct Api012001Request {
    static constexpr auto WireMembers() { return WireMap(WireId("012001")); }
};

struct Api012001Batch {
    Api012001Request request;

    static constexpr auto WireMembers() { return WireArray(WireSlot(&Api012001Batch::request)); }
};

struct Api012001Response {
    // A caller learns only that the call succeeded; an undecodable or nil body still goes to the
    // failure callback.
    static constexpr auto WireMembers() { return WireMap(); }
};

}  // namespace Quillane::Player::DramaApp
