/*
 * Describes a batch that sends one save slot's place in a drama and asks for the user status, the
 * saves and the nicknames along with it. The setters turn numbers into decimal text and copy them
 * to the sub-requests that need them; the batch's WireMembers then fixes the order these go out
 * in. The reply is read by result id instead, into a user status and a list of saves, and either
 * can be missing.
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

struct SaveSlotApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct SaveSlotRequest {
    String dramaId;
    String episodeId;
    String chapterId;
    String saveSlot;

    static constexpr auto WireMembers() {
        return WireMap(WireId("050009"), WireKey("drama_id", &SaveSlotRequest::dramaId),
                       WireKey("episode_id", &SaveSlotRequest::episodeId),
                       WireKey("chapter_id", &SaveSlotRequest::chapterId),
                       WireKey("save_slot", &SaveSlotRequest::saveSlot));
    }
};

struct SaveSlotBatch {
    SaveSlotRequest request;
    UserStatusRequest userStatus;
    SaveListRequest saves;
    NicknameListRequest nicknames;

    void SetDramaId(std::int32_t dramaId) {
        // The text is built once and assigned from right to left, so the three sub-requests cannot
        // disagree on the drama: 12 puts "12" into nicknames, saves and request.
        request.dramaId = saves.dramaId = nicknames.dramaId = DecimalText(dramaId);
    }
    void SetEpisodeId(std::int32_t episodeId) { request.episodeId = DecimalText(episodeId); }
    void SetChapterId(std::int32_t chapterId) { request.chapterId = DecimalText(chapterId); }
    void SetSaveSlot(std::int32_t saveSlot) { request.saveSlot = DecimalText(saveSlot); }

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&SaveSlotBatch::request), WireSlot(&SaveSlotBatch::userStatus),
                         WireSlot(&SaveSlotBatch::saves), WireSlot(&SaveSlotBatch::nicknames));
    }
};

struct SaveSlotResponse {
    std::optional<UserStatus> userStatus;
    List<std::optional<SaveRecord>> saves;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("050001", &SaveSlotResponse::userStatus),
                       WireKey("050005", &SaveSlotResponse::saves));
    }
};

}  // namespace Quillane::Player::DramaApp
