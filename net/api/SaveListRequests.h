#pragma once

#include "net/wire/WireRecord.h"

#include <cstdint>

namespace Quillane::Player::DramaApp {

// Sub-request 050005: the reader's saves of a drama, answered as a list of save records.
struct SaveListRequest {
    String dramaId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("050005"), WireKey("drama_id", &SaveListRequest::dramaId));
    }
};

// Sub-request 050014: the reader's nicknames.
struct NicknameListRequest {
    String dramaId;

    static constexpr auto WireMembers() {
        return WireMap(WireId("050014"), WireKey("drama_id", &NicknameListRequest::dramaId));
    }
};

struct NicknameRecord {
    std::int32_t dramaId = 0;
    String nickname;
    String version;

    static constexpr auto WireMembers() {
        return WireMap(WireKey("drama_id", &NicknameRecord::dramaId),
                       WireKey("nickname", &NicknameRecord::nickname),
                       WireKey("version", &NicknameRecord::version));
    }
};

}  // namespace Quillane::Player::DramaApp
