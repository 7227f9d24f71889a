/*
 * Builds the string map of a play log entry from fixed values and optional extra numbers.
 */
#include "net/api/ReportRecords.h"

#include "net/wire/WireText.h"

namespace Quillane::Player::DramaApp {

void PlayLogRequest::SetEntries(std::int32_t dramaId, std::int32_t episodeId, std::int32_t chapterId,
                                String description, const OrderedMap<std::int32_t>& extras) {
    // Clearing drops the extras of an earlier call, and the initial "id" too, which is why it is
    // set again below.
    entries.clear();
    entries["id"] = std::string("011003");
    entries["drama_id"] = DecimalText(dramaId);
    entries["episode_id"] = DecimalText(episodeId);
    entries["chapter_id"] = DecimalText(chapterId);
    entries["desc"] = std::move(description);
    for (const auto& [key, value] : extras) {
        // Add keeps a key that is already there, so an extra "drama_id" cannot replace the one set
        // above; indexing would overwrite it.
        entries.Add(key, DecimalText(value));
    }
}

}  // namespace Quillane::Player::DramaApp
