#pragma once

#include <memory>
#include <string>

#include "resources/binary/Record.h"

namespace Quillane::Player {

// Base of every command of a state: a small record with a label and a start time. The
// modules give commands their meaning; the records carry data only.
class Command : public Record {
    QUILLANE_ABSTRACT_RECORD()

public:
    // A new id: the text form of a new random GUID.
    static std::string NewId();

    // The command's label for jumps and saved positions.
    std::string id = NewId();
    // Seconds from the start of the state.
    float startTime = 0.0f;
};

// A command that the preprocessor replaces by other commands before a state is
// scheduled; no module handles one directly.
class MetaCommand : public Command {
    QUILLANE_ABSTRACT_RECORD()
};

// A command that waits for the reader; every command that ends a wait derives from it.
class BlockingCommand : public Command {
    QUILLANE_ABSTRACT_RECORD()
};

// A command with an old stored form that must be brought up to date before it plays.
class LegacyCommand {
public:
    virtual ~LegacyCommand() = default;
    // The command to use in place of this one; the caller puts it where this command was
    // held. Commands are held by shared pointer (the record factory makes them so), and
    // the result may be this very command.
    virtual std::shared_ptr<Command> LegacyFix() = 0;

protected:
    LegacyCommand() = default;
    LegacyCommand(const LegacyCommand&) = default;
    LegacyCommand& operator=(const LegacyCommand&) = default;
};

}  // namespace Quillane::Player
