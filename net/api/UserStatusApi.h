#pragma once

#include "net/api/AnalyticsApi.h"
#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct UserStatusApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

// Sub-request 050001, also the status tail of most batches. The inherited acknowledgement
// list is always written, as nil, even in a request.
struct UserStatusRequest : AnalyticsAckBase {
    static constexpr auto WireMembers() { return WireMapWithBase<AnalyticsAckBase>(WireId("050001")); }
};

// The reader's balances and timers; moments are Unix seconds (UTC).
struct UserStatus {
    std::int32_t point = 0;
    std::int32_t ticket = 0;
    std::int32_t ruby = 0;
    std::int32_t lang = 0;
    std::int32_t freeTicketTimeStamp = 0;  // 0 or less: no refill is scheduled
    std::int32_t videoBonusTimeStamp = 0;
    String email;
    String identifier;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("point", &UserStatus::point), WireKey("ticket", &UserStatus::ticket),
                       WireKey("ruby", &UserStatus::ruby), WireKey("lang", &UserStatus::lang),
                       WireKey("free_ticket_time_stamp", &UserStatus::freeTicketTimeStamp),
                       WireKey("video_bonus_time_stamp", &UserStatus::videoBonusTimeStamp),
                       WireKey("email", &UserStatus::email), WireKey("identifier", &UserStatus::identifier));
    }
};

struct UserStatusResponse {
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("050001", &UserStatusResponse::userStatus));
    }
};

// The user-status call; element 1 stays nil unless analytics are carried.
struct UserStatusBatch : IAnalyticsCarrier {
    UserStatusRequest request;
    std::optional<AnalyticsRequest> analytics;

    void CarryAnalytics(std::string payload) override { analytics = AnalyticsRequest{std::move(payload)}; }

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&UserStatusBatch::request), WireSlot(&UserStatusBatch::analytics));
    }
};

}  // namespace Quillane::Player::DramaApp
