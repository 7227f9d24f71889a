#pragma once

#include <cstdint>
#include <string>

#include "resources/binary/OrderedMap.h"
#include "resources/binary/Record.h"

namespace Quillane::Player::DramaApp {

// The reader's place in one story, kept between runs: the chapter (by episode and chapter
// number, from 1), the command id to resume at (empty: none, the chapter starts at its
// first state), the story's variables without the reader's name, and the name itself
// (empty: the story's default name).
class PlayerSave : public Record {
    QUILLANE_RECORD()

public:
    std::int32_t episode = 1;
    std::int32_t chapter = 1;
    std::string commandId;
    Player::OrderedMap<std::string, std::string> variables;
    std::string nickname;
};

}  // namespace Quillane::Player::DramaApp
