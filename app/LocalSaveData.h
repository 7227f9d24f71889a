#pragma once

#include <memory>
#include <string>

#include "app/SaveData.h"
#include "resources/binary/Record.h"

namespace Quillane::Player::DramaApp {

// The stored save slot of one language: the server user it belongs to and the save.
class LocalSaveData : public Record {
    QUILLANE_RECORD()

public:
    std::string userId;
    std::shared_ptr<SaveData> data;
};

}  // namespace Quillane::Player::DramaApp
