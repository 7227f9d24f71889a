/*
 * Fetches the record of one drama together with its episodes and manifest files. A batch with a
 * single request goes out carrying the drama id as text, and the answer comes back under the same
 * "020001" id with the ids as numbers. The episode and manifest lists are nested inside the drama
 * record, so one call delivers all three levels. The manifest entries use the type that the
 * separate manifest call also returns.
 */
#pragma once

#include "net/api/ManifestListApi.h"
#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

// Audience kind of a drama (1, 2 or 3); only 2 selects the male variant, every other value
// (0 when the server leaves it out) the female one. Unknown values pass through.
enum class DramaSex : std::int32_t { Male = 2 };

struct DramaInfoApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

// One episode; the i-th entry belongs to the i-th episode of the story data.
struct EpisodeRecord {
    std::int32_t episodeId = 0;
    String key;
    String title;
    String desc;
    std::int32_t storyId = 0;
    std::int32_t episodeType = 0;
    std::int32_t chapterNum = 0;
    // The episode repeats the id of its drama, so a record can be matched to it even when taken
    // out of the list.
    std::int32_t dramaId = 0;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("episode_id", &EpisodeRecord::episodeId), WireKey("key", &EpisodeRecord::key),
                       WireKey("title", &EpisodeRecord::title), WireKey("desc", &EpisodeRecord::desc),
                       WireKey("story_id", &EpisodeRecord::storyId),
                       WireKey("episode_type", &EpisodeRecord::episodeType),
                       WireKey("chapter_num", &EpisodeRecord::chapterNum),
                       WireKey("drama_id", &EpisodeRecord::dramaId));
    }
};

struct DramaRecord {
    std::int32_t dramaId = 0;
    // The version is text while the serial is a number, the same pair of types that ManifestEntry
    // uses.
    String version;
    std::int32_t serial = 0;
    String title;
    String packageName;
    String comment;
    String desc;
    std::int32_t dramaTypeId = 0;
    // The empty braces give the value 0, which has no enumerator. A comparison with DramaSex::Male
    // is then false, so an unset field falls on the female side.
    DramaSex sex{};
    // The position of an entry carries meaning, so an empty element has to keep its place.
    // Dropping the empty one from {A, empty, C} would move C from index 2 to 1 and pair it with
    // the wrong episode.
    List<std::optional<EpisodeRecord>> episodeList;
    List<std::optional<ManifestEntry>> manifestList;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("drama_id", &DramaRecord::dramaId), WireKey("version", &DramaRecord::version),
                       WireKey("serial", &DramaRecord::serial), WireKey("title", &DramaRecord::title),
                       WireKey("package_name", &DramaRecord::packageName),
                       WireKey("comment", &DramaRecord::comment), WireKey("desc", &DramaRecord::desc),
                       WireKey("drama_type_id", &DramaRecord::dramaTypeId), WireKey("sex", &DramaRecord::sex),
                       WireKey("episode_list", &DramaRecord::episodeList),
                       WireKey("manifest_list", &DramaRecord::manifestList));
    }
};

// Sub-request 020001 by drama id (as text).
struct DramaInfoRequest {
    String dramaId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("020001"), WireKey("drama_id", &DramaInfoRequest::dramaId));
    }
};

struct DramaInfoBatch {
    DramaInfoRequest request;

    // The conversion is needed because this request sends the id as text: 45 leaves as "45", while
    // DramaRecord::dramaId reads a number.
    void SetDramaId(std::int32_t dramaId) { request.dramaId = DecimalText(dramaId); }

    static constexpr auto WireMembers() { return WireArray(WireSlot(&DramaInfoBatch::request)); }
};

struct DramaInfoResponse {
    // Empty when the reply brings no drama, so check it before reaching for the lists inside.
    std::optional<DramaRecord> drama;

    static constexpr auto WireMembers() { return WireMap(WireKey("020001", &DramaInfoResponse::drama)); }
};

}  // namespace Quillane::Player::DramaApp
