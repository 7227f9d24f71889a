/*
 * Describes the call that names one shop product and asks for the user status with it.
 * SetShopProductId writes the number as text, 7 as "7", into the first sub-request; the second
 * needs no input. The reply has no field for 060003, so the status under 050001 is what a caller
 * can read from it.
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

struct ShopProductApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct ShopProductRequest {
    String shopProductId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("060003"), WireKey("shop_product_id", &ShopProductRequest::shopProductId));
    }
};

struct ShopProductBatch {
    ShopProductRequest request;
    UserStatusRequest userStatus;

    void SetShopProductId(std::int32_t shopProductId) { request.shopProductId = DecimalText(shopProductId); }

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&ShopProductBatch::request), WireSlot(&ShopProductBatch::userStatus));
    }
};

struct ShopProductResponse {
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("050001", &ShopProductResponse::userStatus));
    }
};

}  // namespace Quillane::Player::DramaApp
