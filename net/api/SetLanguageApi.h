/*
 * Describes the call that sends a new language id and asks for the user status in the same batch.
 * SetLanguageId fills the first sub-request, and the second needs no input. The reply is read
 * under 050001, the id of that second sub-request, and has no field for 050007.
 */
#pragma once

#include "net/api/UserStatusApi.h"
#include "net/wire/WireRecord.h"
#include "net/wire/WireText.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Quillane::Player::DramaApp {

struct SetLanguageApi {
    static constexpr std::array<std::string_view, 3> HeaderNames{"X-appType", "X-adid", "X-analytics"};
};

struct SetLanguageRequest {
    String languageId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("050007"), WireKey("language_id", &SetLanguageRequest::languageId));
    }
};

struct SetLanguageBatch {
    SetLanguageRequest request;
    UserStatusRequest userStatus;

    void SetLanguageId(std::int32_t languageId) { request.languageId = DecimalText(languageId); }

    static constexpr auto WireMembers() {
        return WireArray(WireSlot(&SetLanguageBatch::request), WireSlot(&SetLanguageBatch::userStatus));
    }
};

struct SetLanguageResponse {
    // Empty when the reply brings no status, so test it before use.
    std::optional<UserStatus> userStatus;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("050001", &SetLanguageResponse::userStatus));
    }
};

}  // namespace Quillane::Player::DramaApp
