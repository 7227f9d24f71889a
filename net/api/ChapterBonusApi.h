/*
 * Claims the bonus of a chapter and uploads the reader's save in one round trip, asking for the
 * user status as well. The batch setters take numbers, turn them into decimal text and copy the
 * ids shared by the bonus and the save into both, so the two cannot name different chapters. The
 * reply is a map keyed by sub-request id, from which the status and the bonus are read.
 */
#pragma once

#include "net/api/SaveSyncApi.h"
#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace Quillane::Player::DramaApp {

struct ChapterBonusApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct ChapterBonusRequest {
    String dramaId;
    String episodeId;
    String chapterId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("050017"), WireKey("drama_id", &ChapterBonusRequest::dramaId),
                       WireKey("episode_id", &ChapterBonusRequest::episodeId),
                       WireKey("chapter_id", &ChapterBonusRequest::chapterId));
    }
};

// The bonus of a finished chapter, with the save of that chapter uploaded in the same call.
struct ChapterBonusBatch {
    ChapterBonusRequest bonus;
    SaveUploadRequest save;
    UserStatusRequest userStatus;

    // The text is made once and assigned right to left, first to the save and then to the bonus:
    // 12 becomes "12" in both.
    void SetDramaId(std::int32_t dramaId) { bonus.dramaId = save.dramaId = DecimalText(dramaId); }
    void SetEpisodeId(std::int32_t episodeId) { bonus.episodeId = save.episodeId = DecimalText(episodeId); }
    void SetChapterId(std::int32_t chapterId) {
        // The save's setter must run first, because the next line copies the text it leaves in
        // save.chapterId. In the other order the bonus would name the chapter set before this one.
        save.SetChapterId(chapterId);
        bonus.chapterId = save.chapterId;
    }
    // Story, command, slot and data belong to the save alone; the bonus request has no fields for
    // them.
    void SetStoryId(std::int32_t storyId) { save.storyId = DecimalText(storyId); }
    void SetCommandId(std::int32_t commandId) { save.commandId = DecimalText(commandId); }
    void SetSaveSlot(std::int32_t saveSlot) { save.saveSlot = DecimalText(saveSlot); }
    void SetData(String data) { save.data = std::move(data); }

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&ChapterBonusBatch::bonus), WireSlot(&ChapterBonusBatch::save),
                         WireSlot(&ChapterBonusBatch::userStatus));
    }
};

struct ChapterBonusAmount {
    std::int32_t ticket = 0;
    std::int32_t ruby = 0;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("ticket", &ChapterBonusAmount::ticket),
                       WireKey("ruby", &ChapterBonusAmount::ruby));
    }
};

struct ChapterBonus {
    // This is a second level that can be empty: a reply may hold a ChapterBonus whose amount is
    // missing. Test both levels before reading ticket or ruby.
    std::optional<ChapterBonusAmount> bonus;

    static constexpr auto WireMembers() { return WireMap(WireKey("bonus", &ChapterBonus::bonus)); }
};

struct ChapterBonusResponse {
    std::optional<UserStatus> userStatus;
    std::optional<ChapterBonus> bonus;  // may be nil

    static constexpr auto WireMembers() {
        // The upload has no entry of its own here, so the reply type tells nothing about the save.
        return WireMap(WireKey("050001", &ChapterBonusResponse::userStatus),
                       WireKey("050017", &ChapterBonusResponse::bonus));
    }
};

}  // namespace Quillane::Player::DramaApp
