/*
 * Asks which languages are offered for an app type. The setter stores the type as decimal text in
 * the one request of the batch, and the answer is a list under the request's own id, "070001".
 */
#pragma once

#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct LanguagesApi {
    static constexpr std::array<std::string_view, 5> HeaderNames{"X-versionCheck", "X-appType",
                                                                 "X-packagename", "X-adid", "X-analytics"};
};

// Sub-request 070001; the app type travels as decimal text.
struct LanguagesRequest {
    String appTypeId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("070001"), WireKey("app_type_id", &LanguagesRequest::appTypeId));
    }
};

struct LanguagesBatch {
    LanguagesRequest request;

    void SetAppType(std::int32_t appType) { request.appTypeId = DecimalText(appType); }

    static constexpr auto WireMembers() { return WireArray(WireSlot(&LanguagesBatch::request)); }
};

struct LanguageInfo {
    std::int32_t id = 0;
    // Its wire key is "title", not "iso"; the two are separate fields, so code that matches a
    // language must not swap them.
    String title;  // the language code the app shows, stores and compares
    String version;
    String iso;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("id", &LanguageInfo::id), WireKey("title", &LanguageInfo::title),
                       WireKey("version", &LanguageInfo::version), WireKey("iso", &LanguageInfo::iso));
    }
};

struct LanguagesResponse {
    // Elements can be empty, so a search for a language has to test each one before comparing its
    // title.
    List<std::optional<LanguageInfo>> languages;

    static constexpr auto WireMembers() { return WireMap(WireKey("070001", &LanguagesResponse::languages)); }
};

}  // namespace Quillane::Player::DramaApp
