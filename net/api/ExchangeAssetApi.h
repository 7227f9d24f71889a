/*
 * Trades one asset for another by sending an exchange offer, with a request for the user status
 * behind it in the same batch. The setters turn the numbers of the offer into decimal text before
 * they are stored. The reply type reads the status alone, so the effect of the exchange reaches
 * the caller through it.
 */
#pragma once

#include "net/api/ShopListApi.h"
#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct ExchangeAssetApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

// Sub-request 060004: one exchange offer, every number as decimal text.
struct ExchangeAssetRequest {
    String assetId;
    String assetNum;
    String exchangeAssetGroupId;
    String exchangeAssetNum;

    static constexpr auto WireMembers() {
        return WireMap(WireId("060004"), WireKey("asset_id", &ExchangeAssetRequest::assetId),
                       WireKey("asset_num", &ExchangeAssetRequest::assetNum),
                       WireKey("exchange_asset_group_id", &ExchangeAssetRequest::exchangeAssetGroupId),
                       WireKey("exchange_asset_num", &ExchangeAssetRequest::exchangeAssetNum));
    }
};

struct ExchangeAssetBatch {
    ExchangeAssetRequest request;
    UserStatusRequest userStatus;

    void SetAssetId(std::int32_t assetId) { request.assetId = DecimalText(assetId); }
    void SetAssetNum(std::int32_t assetNum) { request.assetNum = DecimalText(assetNum); }
    void SetExchangeAssetGroupId(AssetGroup group) {
        // The group's underlying number goes on the wire, so a group with the value 3 is sent as
        // "3". The numbers of AssetGroup are therefore part of the protocol, and renumbering them
        // would change which group the server is asked for.
        request.exchangeAssetGroupId = DecimalText(static_cast<std::int32_t>(group));
    }
    void SetExchangeAssetNum(std::int32_t num) { request.exchangeAssetNum = DecimalText(num); }

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&ExchangeAssetBatch::request), WireSlot(&ExchangeAssetBatch::userStatus));
    }
};

struct ExchangeAssetResponse {
    // Empty when the reply has no "050001" entry; keep the status already held in that case
    // instead of reading through it.
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("050001", &ExchangeAssetResponse::userStatus));
    }
};

}  // namespace Quillane::Player::DramaApp
