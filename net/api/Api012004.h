/*
 * Describes a call that sends the single sub-request 012004 and reads a list of strings from the
 * reply key of the same number.
 */
#pragma once

#include "net/wire/WireRecord.h"

#include <array>
#include <string_view>

namespace Quillane::Player::DramaApp {

// The debug drama list; sent without any header.
struct Api012004 {
    // The empty array is still needed: Send deduces its header count from it, here 0.
    static constexpr std::array<std::string_view, 0> HeaderNames{};
};

struct Api012004Request {
    static constexpr auto WireMembers() { return WireMap(WireId("012004")); }
};

struct Api012004Batch {
    Api012004Request request;

    static constexpr auto WireMembers() { return WireArray(WireSlot(&Api012004Batch::request)); }
};

struct Api012004Response {
    List<String> list;

    static constexpr auto WireMembers() { return WireMap(WireKey("012004", &Api012004Response::list)); }
};

}  // namespace Quillane::Player::DramaApp
