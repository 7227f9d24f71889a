/*
 * Describes the call that asks for an app's store address by its package name. The batch holds a
 * single sub-request but still goes out as an array, like the larger batches. Request and reply
 * share the id 010003, which is the key the address is read under.
 */
#pragma once

#include "net/wire/WireRecord.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Quillane::Player::DramaApp {

struct StoreUrlApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct StoreUrlRequest {
    String packageName;  // nil when the caller gives none

    static constexpr auto WireMembers() {
        return WireMap(WireId("010003"), WireKey("package_name", &StoreUrlRequest::packageName));
    }
};

struct StoreUrlBatch {
    StoreUrlRequest request;

    void SetPackageName(String packageName) { request.packageName = std::move(packageName); }

    static constexpr auto WireMembers() { return WireArray(WireSlot(&StoreUrlBatch::request)); }
};

struct StoreUrl {
    String url;

    static constexpr auto WireMembers() { return WireMap(WireKey("url", &StoreUrl::url)); }
};

struct StoreUrlResponse {
    // Check twice before use: the entry can be missing, and the url inside it is a text that can
    // be null.
    std::optional<StoreUrl> storeUrl;

    static constexpr auto WireMembers() { return WireMap(WireKey("010003", &StoreUrlResponse::storeUrl)); }
};

}  // namespace Quillane::Player::DramaApp
