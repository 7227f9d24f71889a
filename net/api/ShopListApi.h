/*
 * Describes the call that fetches the shop: products on sale, and offers that exchange one asset
 * for another. Two sub-requests without parameters go out, and their ids, 060001 and 060002, are
 * the keys under which the two lists of the reply are read. The entries differ in form: a product
 * is an array read by position, an offer a map read by key. Both carry asset groups, which
 * CurrencyKindOf can turn into the app's currency numbers.
 */
#pragma once

#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

// The server's asset kinds; 2, 3 and 4 are the app's currencies. Unknown values pass through.
enum class AssetGroup : std::int32_t { Other = 1, Ruby = 2, Ticket = 3, Points = 4 };

// The app's currency kind of an asset group: ruby 0, ticket 1, points 2, or -1 for none.
constexpr std::int32_t CurrencyKindOf(AssetGroup group) {
    // Widened to 64 bits before the subtraction, because unknown values get this far and the
    // lowest int32 minus 2 would overflow. Ticket is 3 and gives 1; Other is 1 and gives -1, which
    // the range test turns down.
    const auto value = static_cast<std::int64_t>(group) - 2;
    // The range is tested before narrowing, so the cast sees just 0, 1 or 2. A group of 5 gives 3
    // and returns -1.
    return value >= 0 && value <= 2 ? static_cast<std::int32_t>(value) : -1;
}

struct ShopListApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct ShopProductListRequest {
    static constexpr auto WireMembers() { return WireMap(WireId("060001")); }
};

struct ExchangeListRequest {
    static constexpr auto WireMembers() { return WireMap(WireId("060002")); }
};

struct ShopListBatch {
    ShopProductListRequest products;
    ExchangeListRequest exchanges;

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&ShopListBatch::products), WireSlot(&ShopListBatch::exchanges));
    }
};

// A product on sale, by position.
struct ShopProductInfo {
    std::int32_t shopProductId = 0;
    // Starts at 0, which is none of the named groups; CurrencyKindOf returns -1 for it.
    AssetGroup assetGroupId{};
    String title;
    String desc;
    String storeProductId;
    String priceText;
    std::int32_t amount = 0;
    std::int32_t bonus = 0;
    bool isHot = false;

    static constexpr auto WireMembers() {
        // Position is the sole link between a value and its field: swapping title and desc here
        // would still compile, and would swap the two texts.
        return WireArray(WireSlot(&ShopProductInfo::shopProductId), WireSlot(&ShopProductInfo::assetGroupId),
                         WireSlot(&ShopProductInfo::title), WireSlot(&ShopProductInfo::desc),
                         WireSlot(&ShopProductInfo::storeProductId), WireSlot(&ShopProductInfo::priceText),
                         WireSlot(&ShopProductInfo::amount), WireSlot(&ShopProductInfo::bonus),
                         WireSlot(&ShopProductInfo::isHot));
    }
};

// The reader receives assetNum of assetGroupId and pays exAssetNum of exAssetGroupId.
struct ExchangeOffer {
    std::int32_t assetId = 0;
    AssetGroup assetGroupId{};
    std::int32_t assetNum = 0;
    AssetGroup exAssetGroupId{};
    std::int32_t exAssetNum = 0;
    String title;
    String desc;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("asset_id", &ExchangeOffer::assetId),
                       WireKey("asset_group_id", &ExchangeOffer::assetGroupId),
                       WireKey("asset_num", &ExchangeOffer::assetNum),
                       WireKey("ex_asset_group_id", &ExchangeOffer::exAssetGroupId),
                       WireKey("ex_asset_num", &ExchangeOffer::exAssetNum),
                       WireKey("title", &ExchangeOffer::title), WireKey("desc", &ExchangeOffer::desc));
    }
};

struct ShopListResponse {
    // The list can be null and an entry in it can be empty, so check both before reading a
    // product.
    List<std::optional<ShopProductInfo>> products;
    List<std::optional<ExchangeOffer>> exchanges;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("060001", &ShopListResponse::products),
                       WireKey("060002", &ShopListResponse::exchanges));
    }
};

}  // namespace Quillane::Player::DramaApp
