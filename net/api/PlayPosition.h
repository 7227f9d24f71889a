#pragma once

#include "net/wire/WireRecord.h"

#include <cstdint>

namespace Quillane::Player::DramaApp {

// Where the reader stands, with the save text: the argument of the save and bonus calls.
struct PlayPosition {
    std::int32_t dramaId = 0;
    std::int32_t episodeId = 0;
    std::int32_t storyId = 0;
    std::int32_t chapterId = 0;
    std::int32_t commandId = 0;
    std::int32_t saveSlot = 0;
    String data;  // the save's JSON text
};

}  // namespace Quillane::Player::DramaApp
