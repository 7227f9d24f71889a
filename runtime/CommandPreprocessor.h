#pragma once

#include <memory>
#include <string_view>

#include "runtime/Module.h"

namespace Quillane::Player {

// Brings a state's commands into the form the modules play, once per prepared state.
class CommandPreprocessor {
public:
    // A new list; the input list is left as it is. Old command forms are fixed in place,
    // empty entries are left out, and every Content line becomes a Text, inserted where the
    // line's stretch begins (right after the previous wait) at that stretch's start time,
    // plus a WaitInput with the line's id and time in the line's place. The wait continues
    // at the next command, or at nextStateId after the state's last command.
    static CommandList ExpandCommands(const CommandList& commands, std::string_view nextStateId);
};

}  // namespace Quillane::Player
