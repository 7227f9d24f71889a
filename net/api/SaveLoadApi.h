/*
 * Loads a save and refreshes what the app knows about the reader in the same call. The batch holds
 * the load request, the user status, the list of saves and the nicknames; the drama id goes to
 * three of them, while the episode, chapter and slot go to the load alone. The reply is read by
 * id, giving the status and the saves.
 */
#pragma once

#include "net/api/SaveListRequests.h"
#include "net/api/SaveSyncApi.h"
#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct SaveLoadApi {
    static constexpr std::array<std::string_view, 5> HeaderNames{"X-appVersion", "X-osType", "X-versionCheck",
                                                                 "X-adid", "X-analytics"};
};

// Sub-request 050008; also heads the drama start batch.
struct SaveLoadRequest {
    String dramaId;
    String episodeId;
    String chapterId;
    String saveSlot;

    static constexpr auto WireMembers() {
        return WireMap(WireId("050008"), WireKey("drama_id", &SaveLoadRequest::dramaId),
                       WireKey("episode_id", &SaveLoadRequest::episodeId),
                       WireKey("chapter_id", &SaveLoadRequest::chapterId),
                       WireKey("save_slot", &SaveLoadRequest::saveSlot));
    }
};

struct SaveLoadBatch {
    SaveLoadRequest request;
    UserStatusRequest userStatus;
    SaveListRequest saves;
    NicknameListRequest nicknames;

    void SetDramaId(std::int32_t dramaId) {
        // One conversion fills all three requests, so the load and the lists cannot end up on
        // different dramas.
        request.dramaId = saves.dramaId = nicknames.dramaId = DecimalText(dramaId);
    }
    // The save list has no episode field, so its answer is not narrowed to the episode being
    // loaded.
    void SetEpisodeId(std::int32_t episodeId) { request.episodeId = DecimalText(episodeId); }
    void SetChapterId(std::int32_t chapterId) { request.chapterId = DecimalText(chapterId); }
    void SetSaveSlot(std::int32_t saveSlot) { request.saveSlot = DecimalText(saveSlot); }

    static constexpr auto WireMembers() {
        // The load stands first, and the array order must match the order the server is sent; the
        // member names do not travel.
        return WireArray(WireSlot(&SaveLoadBatch::request), WireSlot(&SaveLoadBatch::userStatus),
                         WireSlot(&SaveLoadBatch::saves), WireSlot(&SaveLoadBatch::nicknames));
    }
};

struct SaveLoadResponse {
    std::optional<UserStatus> userStatus;
    // The saves come as a list even though one slot was asked for, and its elements can be empty.
    // The caller has to pick out the wanted save itself.
    List<std::optional<SaveRecord>> saves;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("050001", &SaveLoadResponse::userStatus),
                       WireKey("050005", &SaveLoadResponse::saves));
    }
};

}  // namespace Quillane::Player::DramaApp
