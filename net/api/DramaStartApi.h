/*
 * Opens a chapter with one call that bundles five sub-requests: the load, the user status, the
 * bought products, the saves and the nicknames. The setters spread each number over the
 * sub-requests that need it, as decimal text. The answers come back in one map keyed by
 * sub-request id, so they are read by key and not by their place in the batch.
 */
#pragma once

#include "net/api/ProductApi.h"
#include "net/api/SaveListRequests.h"
#include "net/api/SaveLoadApi.h"
#include "net/api/SaveSyncApi.h"
#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct DramaStartApi {
    // These are the headers of the save load call plus "X-referrer". The count is part of the
    // type: a seventh name without raising it does not compile, and a count set too high leaves
    // empty names at the end.
    static constexpr std::array<std::string_view, 6> HeaderNames{"X-appVersion",   "X-osType", "X-referrer",
                                                                 "X-versionCheck", "X-adid",   "X-analytics"};
};

// Names a chapter to the server and collects the status, products, saves and nicknames.
struct DramaStartBatch {
    SaveLoadRequest load;
    UserStatusRequest userStatus;
    BoughtProductsRequest products;
    SaveListRequest saves;
    NicknameListRequest nicknames;

    void SetDramaId(std::int32_t dramaId) {
        // Four of the five sub-requests take the drama id; the status request is not given one.
        // Setting them together keeps the lists and the load on the same drama.
        load.dramaId = products.dramaId = saves.dramaId = nicknames.dramaId = DecimalText(dramaId);
    }
    // The product list asks for every episode of the drama: its episode id is always "0".
    void SetEpisodeId(std::int32_t episodeId) {
        load.episodeId = DecimalText(episodeId);
        // With an episode id of 7 the load gets "7" and the product list "0". The "0" is written
        // only here, so this setter has to be called even though the product list ignores its
        // argument.
        products.episodeId = std::string("0");
    }
    void SetChapterId(std::int32_t chapterId) { load.chapterId = DecimalText(chapterId); }
    void SetSaveSlot(std::int32_t saveSlot) { load.saveSlot = DecimalText(saveSlot); }

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&DramaStartBatch::load), WireSlot(&DramaStartBatch::userStatus),
                         WireSlot(&DramaStartBatch::products), WireSlot(&DramaStartBatch::saves),
                         WireSlot(&DramaStartBatch::nicknames));
    }
};

struct DailyBonus {
    bool available = false;
    std::int32_t ruby = 0;
    std::int32_t day = 0;
    std::int32_t nextTs = 0;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("available", &DailyBonus::available), WireKey("ruby", &DailyBonus::ruby),
                       WireKey("day", &DailyBonus::day), WireKey("next_ts", &DailyBonus::nextTs));
    }
};

struct DramaStartResponse {
    std::optional<UserStatus> userStatus;
    List<std::optional<SaveRecord>> saves;
    List<std::optional<NicknameRecord>> nicknames;
    List<std::optional<BoughtProduct>> products;
    // No member of the batch is named for this bonus, and the field can be empty. Treat it as an
    // extra that a reply may or may not bring.
    std::optional<DailyBonus> dailyBonus;

    static constexpr auto WireMembers() {
        // The load's own id, "050008", has no entry here; the saves are read from the list under
        // "050005".
        return WireMap(WireKey("050001", &DramaStartResponse::userStatus),
                       WireKey("050005", &DramaStartResponse::saves),
                       WireKey("050014", &DramaStartResponse::nicknames),
                       WireKey("080001", &DramaStartResponse::products),
                       WireKey("040002", &DramaStartResponse::dailyBonus));
    }
};

}  // namespace Quillane::Player::DramaApp
