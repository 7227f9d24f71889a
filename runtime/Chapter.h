#pragma once

#include <memory>
#include <string>
#include <vector>

#include "resources/binary/Record.h"
#include "runtime/Command.h"

namespace Quillane::Player {

// One chapter script: its states in file order.
class Chapter : public Record {
    QUILLANE_RECORD()

public:
    // One state: the commands that play on one timeline. Its id is a jump target.
    class CommandState : public Record {
        QUILLANE_RECORD()

    public:
        std::string id = Command::NewId();
        // Shared, because scheduled events keep the commands they act on alive.
        std::vector<std::shared_ptr<Command>> commands;
    };

    std::string id = Command::NewId();
    std::vector<std::shared_ptr<CommandState>> states;
};

}  // namespace Quillane::Player
