#pragma once

namespace Quillane::Player {

// What a stateful module saves of itself; each such module has its own subclass.
class ModuleState {
public:
    virtual ~ModuleState() = default;

protected:
    ModuleState() = default;
    ModuleState(const ModuleState&) = default;
    ModuleState& operator=(const ModuleState&) = default;
};

}  // namespace Quillane::Player
