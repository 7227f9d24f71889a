/*
 * Describes the upload of one save together with the nickname and the volumes, and the record in
 * which saves come back from calls such as the save-slot one. SaveSyncBatch is the way in: its
 * setters convert numbers and volumes to text and spread shared ids over the sub-requests, and its
 * WireMembers lines these up by position. A text whose setter is not called stays null. The reply
 * type binds no key, so an upload returns no save to read.
 */
#pragma once

#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>
#include <utility>

namespace Quillane::Player::DramaApp {

struct SaveSyncApi {
    static constexpr std::array<std::string_view, 3> HeaderNames{"X-ignoreError", "X-adid", "X-analytics"};
};

// A save kept on the server; "data" is the JSON text of the save.
struct SaveRecord {
    // Numbers are integers in this record, while SaveUploadRequest sends the same ids as text. The
    // zeros are what a record holds before it is filled; story and chapter positions start at 1,
    // so 0 there is no real position.
    std::int32_t dramaId = 0;
    std::int32_t episodeId = 0;
    std::int32_t storyId = 0;  // 1-based episode position
    std::int32_t languageId = 0;
    std::int32_t chapterId = 0;  // 1-based chapter position in the episode
    std::int32_t commandId = 0;  // the save's revision counter
    std::int32_t saveSlot = 0;
    std::int32_t point = 0;
    String lastPlayedAt;
    std::int32_t serial = 0;
    String version;
    String data;

    static constexpr auto WireMembers() {
        return WireMap(
            WireKey("drama_id", &SaveRecord::dramaId), WireKey("episode_id", &SaveRecord::episodeId),
            WireKey("story_id", &SaveRecord::storyId), WireKey("language_id", &SaveRecord::languageId),
            WireKey("chapter_id", &SaveRecord::chapterId), WireKey("command_id", &SaveRecord::commandId),
            WireKey("save_slot", &SaveRecord::saveSlot), WireKey("point", &SaveRecord::point),
            WireKey("last_played_at", &SaveRecord::lastPlayedAt), WireKey("serial", &SaveRecord::serial),
            WireKey("version", &SaveRecord::version), WireKey("data", &SaveRecord::data));
    }
};

// Sub-request 050004: the save upload, every number as decimal text.
struct SaveUploadRequest {
    String dramaId;
    String episodeId;
    String storyId;
    String chapterId;
    String commandId;
    String point;  // the chapter position minus 1
    String saveSlot;
    String data;

    static constexpr auto WireMembers() {
        return WireMap(
            WireId("050004"), WireKey("drama_id", &SaveUploadRequest::dramaId),
            WireKey("episode_id", &SaveUploadRequest::episodeId),
            WireKey("story_id", &SaveUploadRequest::storyId),
            WireKey("chapter_id", &SaveUploadRequest::chapterId),
            WireKey("command_id", &SaveUploadRequest::commandId), WireKey("point", &SaveUploadRequest::point),
            WireKey("save_slot", &SaveUploadRequest::saveSlot), WireKey("data", &SaveUploadRequest::data));
    }

    // The chapter position and the point always go together. The point of the lowest
    // position saturates rather than overflow.
    void SetChapterId(std::int32_t chapterId) {
        // The parameter hides the field of the same name, so this-> is needed to reach the text.
        this->chapterId = DecimalText(chapterId);
        // Chapter 1 gives "1" with point "0", and chapter 3 gives "3" with point "2". Taking 1
        // from the lowest int32 would be a signed overflow, which is undefined, so -2147483648 is
        // used unchanged for both texts.
        point =
            DecimalText(chapterId == std::numeric_limits<std::int32_t>::min() ? chapterId : chapterId - 1);
    }
};

struct SetNicknameRequest {
    String dramaId;
    String nickname;  // nil when null

    static constexpr auto WireMembers() {
        return WireMap(WireId("050015"), WireKey("drama_id", &SetNicknameRequest::dramaId),
                       WireKey("nickname", &SetNicknameRequest::nickname));
    }
};

struct VolumeSettingsRequest {
    String dramaId;
    String episodeId;
    String chapterId;
    String systemvol;
    String appvol;

    static constexpr auto WireMembers() {
        return WireMap(WireId("011006"), WireKey("drama_id", &VolumeSettingsRequest::dramaId),
                       WireKey("episode_id", &VolumeSettingsRequest::episodeId),
                       WireKey("chapter_id", &VolumeSettingsRequest::chapterId),
                       WireKey("systemvol", &VolumeSettingsRequest::systemvol),
                       WireKey("appvol", &VolumeSettingsRequest::appvol));
    }
};

// The save upload: the save, the nickname and the volumes in one batch.
struct SaveSyncBatch {
    SaveUploadRequest save;
    SetNicknameRequest nickname;
    VolumeSettingsRequest volumes;

    void SetDramaId(std::int32_t dramaId) {
        // The drama id is the one id that all three sub-requests carry, so it is converted once
        // and shared.
        save.dramaId = nickname.dramaId = volumes.dramaId = DecimalText(dramaId);
    }
    // The nickname is stored per drama, so its sub-request has no episode or chapter to fill.
    void SetEpisodeId(std::int32_t episodeId) { save.episodeId = volumes.episodeId = DecimalText(episodeId); }
    void SetChapterId(std::int32_t chapterId) {
        // Goes through the save's own setter so that point follows the chapter, and copies the
        // finished text afterwards. The order matters: read earlier, save.chapterId would still be
        // null or hold the previous chapter.
        save.SetChapterId(chapterId);
        volumes.chapterId = save.chapterId;
    }
    void SetStoryId(std::int32_t storyId) { save.storyId = DecimalText(storyId); }
    void SetCommandId(std::int32_t commandId) { save.commandId = DecimalText(commandId); }
    void SetSaveSlot(std::int32_t saveSlot) { save.saveSlot = DecimalText(saveSlot); }
    // Taken by value and moved on, so a caller that moves its text in avoids a copy of the whole
    // save JSON.
    void SetData(String data) { save.data = std::move(data); }
    void SetNickname(String name) { nickname.nickname = std::move(name); }
    void SetSystemVolume(float volume) { volumes.systemvol = FloatText(volume); }
    void SetAppVolume(float volume) { volumes.appvol = FloatText(volume); }

    static constexpr auto WireMembers() {
        // A sub-request is placed by its position: save is element 0, nickname 1 and volumes 2.
        // Adding one in the middle would shift those after it.
        return WireArray(WireSlot(&SaveSyncBatch::save), WireSlot(&SaveSyncBatch::nickname),
                         WireSlot(&SaveSyncBatch::volumes));
    }
};

struct SaveSyncResponse {
    // With no key bound, a decoded reply has no field that could tell one outcome from another.
    static constexpr auto WireMembers() { return WireMap(); }
};

}  // namespace Quillane::Player::DramaApp
