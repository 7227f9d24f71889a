/*
 * Covers the premium-choice products of a drama: listing what the reader owns and buying more. The
 * list request and the product record are also used by the drama start call, so their format
 * serves both. A purchase batch carries the buy request, a fresh product list and the user status,
 * and its setters copy the shared ids into the first two. The reply holds the list and the status,
 * from which the caller sees the result of the purchase.
 */
#pragma once

#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace Quillane::Player::DramaApp {

struct ProductApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

// A premium-choice product of a drama with the reader's bought count, by position.
struct BoughtProduct {
    std::int32_t recordId = 0;
    String productKey;
    // Nothing reads this value by name, but the field has to stay: it fills the third slot and
    // keeps dramaId on the fourth.
    std::int32_t unused = 0;
    std::int32_t dramaId = 0;
    std::int32_t episodeId = 0;
    std::int32_t chapterId = 0;
    std::int32_t rubyPrice = 0;
    std::int32_t ticketPrice = 0;
    std::int32_t num = 0;  // 1 or more: owned

    static constexpr auto WireMembers() {
        // The order of these slots is the format. The prices and ids are all numbers, so swapping
        // two of them would compile and read without a type mismatch, yet put one value under the
        // other's name.
        return WireArray(WireSlot(&BoughtProduct::recordId), WireSlot(&BoughtProduct::productKey),
                         WireSlot(&BoughtProduct::unused), WireSlot(&BoughtProduct::dramaId),
                         WireSlot(&BoughtProduct::episodeId), WireSlot(&BoughtProduct::chapterId),
                         WireSlot(&BoughtProduct::rubyPrice), WireSlot(&BoughtProduct::ticketPrice),
                         WireSlot(&BoughtProduct::num));
    }
};

struct BoughtProductsRequest {
    String dramaId;
    // The value "0" asks for every episode, as the drama start does; another id names one episode.
    String episodeId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("080001"), WireKey("drama_id", &BoughtProductsRequest::dramaId),
                       WireKey("episode_id", &BoughtProductsRequest::episodeId));
    }
};

struct BuyProductRequest {
    String productKey;
    String dramaId;
    String episodeId;
    String chapterId;
    String productNum;

    static constexpr auto WireMembers() {
        return WireMap(WireId("080002"), WireKey("product_key", &BuyProductRequest::productKey),
                       WireKey("drama_id", &BuyProductRequest::dramaId),
                       WireKey("episode_id", &BuyProductRequest::episodeId),
                       WireKey("chapter_id", &BuyProductRequest::chapterId),
                       WireKey("product_num", &BuyProductRequest::productNum));
    }
};

// The purchase, then the product list after it and the status.
struct BuyProductBatch {
    BuyProductRequest purchase;
    BoughtProductsRequest products;
    UserStatusRequest userStatus;

    void SetProductKey(String productKey) { purchase.productKey = std::move(productKey); }
    void SetProductNum(std::int32_t num) { purchase.productNum = DecimalText(num); }
    // The purchase and the list after it get the same drama, so the returned list belongs to what
    // was bought.
    void SetDramaId(std::int32_t dramaId) { purchase.dramaId = products.dramaId = DecimalText(dramaId); }
    void SetEpisodeId(std::int32_t episodeId) {
        // Here the list is asked for with the purchase's own episode, not with "0". After
        // SetEpisodeId(7) both requests hold "7", so do not take the returned list for that of the
        // whole drama.
        purchase.episodeId = products.episodeId = DecimalText(episodeId);
    }
    // Only the purchase names a chapter; the list request has no field for it.
    void SetChapterId(std::int32_t chapterId) { purchase.chapterId = DecimalText(chapterId); }

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&BuyProductBatch::purchase), WireSlot(&BuyProductBatch::products),
                         WireSlot(&BuyProductBatch::userStatus));
    }
};

struct BuyProductResponse {
    std::optional<UserStatus> userStatus;
    // The list answers "080001", not the purchase id "080002". To tell whether a product is owned,
    // find it by productKey and check that num is at least 1, skipping empty elements.
    List<std::optional<BoughtProduct>> products;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("050001", &BuyProductResponse::userStatus),
                       WireKey("080001", &BuyProductResponse::products));
    }
};

}  // namespace Quillane::Player::DramaApp
