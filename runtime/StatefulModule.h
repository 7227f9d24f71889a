#pragma once

#include <memory>

#include "runtime/ModuleState.h"

namespace Quillane::Player {

// A module that can save what it shows and put it back.
class StatefulModule {
public:
    virtual ~StatefulModule() = default;
    virtual std::unique_ptr<ModuleState> SaveState() = 0;
    // A state of another module's kind is ignored.
    virtual void RestoreState(const ModuleState& state) = 0;

protected:
    StatefulModule() = default;
    StatefulModule(const StatefulModule&) = default;
    StatefulModule& operator=(const StatefulModule&) = default;
};

}  // namespace Quillane::Player
