/*
 * Fetches the manifest files of a drama for a given serial. The caller sets both numbers on the
 * batch, which sends them as text in a single request, and the reply lists the entries under
 * "020007". The entry type is shared with the drama info reply, so a change to its fields or keys
 * affects both calls.
 */
#pragma once

#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct ManifestListApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

// One manifest file of a drama: where it is, its hash (also its cache name) and its key.
struct ManifestEntry {
    std::int32_t dramaId = 0;
    String url;
    String hash;
    String key;
    String version;
    // A number here but text in the request: a serial of 3 read from an entry goes back through
    // SetSerial and leaves as "3".
    std::int32_t serial = 0;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("drama_id", &ManifestEntry::dramaId), WireKey("url", &ManifestEntry::url),
                       WireKey("hash", &ManifestEntry::hash), WireKey("key", &ManifestEntry::key),
                       WireKey("version", &ManifestEntry::version),
                       WireKey("serial", &ManifestEntry::serial));
    }
};

// Sub-request 020007; the drama id and serial travel as text here.
struct ManifestListRequest {
    String dramaId;
    String serial;

    static constexpr auto WireMembers() {
        return WireMap(WireId("020007"), WireKey("drama_id", &ManifestListRequest::dramaId),
                       WireKey("serial", &ManifestListRequest::serial));
    }
};

// Both setters are needed for a full request, in either order, as each writes its own field.
struct ManifestListBatch {
    ManifestListRequest request;

    void SetDramaId(std::int32_t dramaId) { request.dramaId = DecimalText(dramaId); }
    void SetSerial(std::int32_t serial) { request.serial = DecimalText(serial); }

    static constexpr auto WireMembers() { return WireArray(WireSlot(&ManifestListBatch::request)); }
};

struct ManifestListResponse {
    // An element may be empty; test it before using its url or hash.
    List<std::optional<ManifestEntry>> manifests;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("020007", &ManifestListResponse::manifests));
    }
};

}  // namespace Quillane::Player::DramaApp
