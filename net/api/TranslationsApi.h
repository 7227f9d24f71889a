/*
 * Describes the call that fetches the text table of one language. The language number goes out as
 * text under 070002, and the table is read under the same id, with its own language id and version
 * beside the entries. An entry is a two-element array, so order alone tells its key from its text.
 */
#pragma once

#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct TranslationsApi {
    static constexpr std::array<std::string_view, 2> HeaderNames{"X-adid", "X-analytics"};
};

struct TranslationsRequest {
    String languageId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("070002"), WireKey("language_id", &TranslationsRequest::languageId));
    }
};

struct TranslationsBatch {
    TranslationsRequest request;

    void SetLanguageId(std::int32_t languageId) { request.languageId = DecimalText(languageId); }

    static constexpr auto WireMembers() { return WireArray(WireSlot(&TranslationsBatch::request)); }
};

// One text of the table, by position: key, then the text.
struct TranslationEntry {
    String key;
    String text;

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&TranslationEntry::key), WireSlot(&TranslationEntry::text));
    }
};

struct TranslationTable {
    std::int32_t languageId = 0;
    String version;
    // A list rather than a map, so repeated keys are not merged here and finding a text means
    // searching or building an index. The list and its entries can be null or empty.
    List<std::optional<TranslationEntry>> i18n;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("language_id", &TranslationTable::languageId),
                       WireKey("version", &TranslationTable::version),
                       WireKey("i18n", &TranslationTable::i18n));
    }
};

struct TranslationsResponse {
    std::optional<TranslationTable> table;

    static constexpr auto WireMembers() { return WireMap(WireKey("070002", &TranslationsResponse::table)); }
};

}  // namespace Quillane::Player::DramaApp
