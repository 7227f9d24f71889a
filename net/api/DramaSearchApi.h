/*
 * Searches dramas by a keyword and types the hits. The keyword is moved into the single request of
 * the batch, which goes out as an array of one element. The reply is a map whose "020005" entry,
 * named like the request id, holds the list of hits.
 */
#pragma once

#include "net/wire/WireRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Quillane::Player::DramaApp {

struct DramaSearchApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct DramaSearchRequest {
    String keyword;

    static constexpr auto WireMembers() {
        return WireMap(WireId("020005"), WireKey("keyword", &DramaSearchRequest::keyword));
    }
};

struct DramaSearchBatch {
    DramaSearchRequest request;

    // The keyword is never null.
    void SetKeyword(std::string keyword) { request.keyword = std::move(keyword); }

    static constexpr auto WireMembers() { return WireArray(WireSlot(&DramaSearchBatch::request)); }
};

struct DramaSearchHit {
    std::int32_t dramaId = 0;
    String title;
    String comment;
    // The flag travels as a number, not as a boolean, so its type here must stay an integer.
    std::int32_t newFlg = 0;
    String packageName;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("drama_id", &DramaSearchHit::dramaId),
                       WireKey("title", &DramaSearchHit::title), WireKey("comment", &DramaSearchHit::comment),
                       WireKey("new_flg", &DramaSearchHit::newFlg),
                       WireKey("package_name", &DramaSearchHit::packageName));
    }
};

struct DramaSearchResponse {
    // Two kinds of nothing are possible: a list without hits, and an empty element inside a list
    // that has some. A loop over the hits has to skip the latter.
    List<std::optional<DramaSearchHit>> hits;

    static constexpr auto WireMembers() { return WireMap(WireKey("020005", &DramaSearchResponse::hits)); }
};

}  // namespace Quillane::Player::DramaApp
