/*
 * Deletes one save of the reader, named by drama, episode and slot. The batch setters store the
 * three numbers as decimal text in its single request, "050006", and the reply type has no fields.
 */
#pragma once

#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct SaveDeleteApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct SaveDeleteRequest {
    String dramaId;
    String episodeId;
    String saveSlot;

    static constexpr auto WireMembers() {
        return WireMap(WireId("050006"), WireKey("drama_id", &SaveDeleteRequest::dramaId),
                       WireKey("episode_id", &SaveDeleteRequest::episodeId),
                       WireKey("save_slot", &SaveDeleteRequest::saveSlot));
    }
};

// The three setters together pick the save, so call all of them before sending; slot 2 goes out as
// "2".
struct SaveDeleteBatch {
    SaveDeleteRequest request;

    void SetDramaId(std::int32_t dramaId) { request.dramaId = DecimalText(dramaId); }
    void SetEpisodeId(std::int32_t episodeId) { request.episodeId = DecimalText(episodeId); }
    void SetSaveSlot(std::int32_t saveSlot) { request.saveSlot = DecimalText(saveSlot); }

    static constexpr auto WireMembers() { return WireArray(WireSlot(&SaveDeleteBatch::request)); }
};

struct SaveDeleteResponse {
    // The empty map means that no entry of the reply is read, so a caller that shows a list of
    // saves has to update it by other means.
    static constexpr auto WireMembers() { return WireMap(); }
};

}  // namespace Quillane::Player::DramaApp
