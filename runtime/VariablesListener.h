#pragma once

#include "runtime/ScriptVariables.h"

namespace Quillane::Player {

// A module told when the story's variables changed through the table handed out by the
// engine's GetVariables, in the frame after the change.
class VariablesListener {
public:
    virtual ~VariablesListener() = default;
    // The live table, not a copy.
    virtual void OnVariablesChanged(const VariableTable& variables) = 0;

protected:
    VariablesListener() = default;
    VariablesListener(const VariablesListener&) = default;
    VariablesListener& operator=(const VariablesListener&) = default;
};

}  // namespace Quillane::Player
