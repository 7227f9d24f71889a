/*
 * Describes the call that uses up an amount of one asset and asks for the user status in the same
 * batch. The id and the amount go out as text under 012003. The reply has no field for that id;
 * the balances in the status under 050001 are what a caller can read afterwards.
 */
#pragma once

#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct UseAssetApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct UseAssetRequest {
    // Null until SetAssetId runs, as assetNum is until SetAssetNum does, so call both before
    // sending.
    String assetId;
    String assetNum;

    static constexpr auto WireMembers() {
        return WireMap(WireId("012003"), WireKey("asset_id", &UseAssetRequest::assetId),
                       WireKey("asset_num", &UseAssetRequest::assetNum));
    }
};

struct UseAssetBatch {
    UseAssetRequest request;
    UserStatusRequest userStatus;

    void SetAssetId(std::int32_t assetId) { request.assetId = DecimalText(assetId); }
    void SetAssetNum(std::int32_t assetNum) { request.assetNum = DecimalText(assetNum); }

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&UseAssetBatch::request), WireSlot(&UseAssetBatch::userStatus));
    }
};

struct UseAssetResponse {
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() { return WireMap(WireKey("050001", &UseAssetResponse::userStatus)); }
};

}  // namespace Quillane::Player::DramaApp
