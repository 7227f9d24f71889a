#pragma once

#include <string>

#include "runtime/Command.h"

// Commands of the story's flow: jumps, conditions, script statements and dialogue lines.
namespace Quillane::Player::Commands {

// Continue at a state id or command id.
class Jump : public Command {
    QUILLANE_RECORD()

public:
    std::string nextID;
};

// A statement of the script language, run at most once per prepared state.
class Expression : public Command {
    QUILLANE_RECORD()

public:
    std::string expression;
};

// Continue at nextID when the condition holds, else at elseID.
class Condition : public Command {
    QUILLANE_RECORD()

public:
    std::string condition;
    std::string nextID;
    std::string elseID;
};

// A line of dialogue; the preprocessor turns it into a Text and a WaitInput.
class Content : public MetaCommand {
    QUILLANE_RECORD()

public:
    std::string speaker;
    std::string text;
};

}  // namespace Quillane::Player::Commands
