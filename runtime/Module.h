#pragma once

#include <memory>
#include <vector>

#include "resources/IResourceGetter.h"
#include "resources/IResourceRegistry.h"
#include "runtime/Command.h"
#include "runtime/Timeline.h"

namespace Quillane::Player {

// The commands of one prepared state, in play order. Shared, because scheduled events keep
// the commands they act on alive.
using CommandList = std::vector<std::shared_ptr<Command>>;

// A story module: everything a story does happens in one. The engine knows no command; each
// module collects the files of the commands it knows, schedules them on the state's
// timeline and does its per-frame work. A prepared state's lists never hold empty entries.
class Module {
public:
    virtual ~Module() = default;

    // From the engine's SetActive, for every registered module.
    virtual void SetActive(bool /*active*/) {}
    // Once per prepared state, before its files load.
    virtual void CollectResources(const CommandList& /*commands*/, IResourceRegistry& /*registry*/) {}
    // Once per command per prepared state, after the files loaded; true when this module
    // scheduled the command. Every module is asked about every command.
    virtual bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
                       IResourceGetter& resources) = 0;
    // From an event at time 0 of each prepared state (it fires twice in the state's first
    // frame, so it must be safe to repeat).
    virtual void BeginCommands(Timeline& /*timeline*/, const CommandList& /*commands*/,
                               IResourceGetter& /*resources*/) {}
    // Every frame, after the timeline tick; dt is 0 in the two frames after a jump.
    virtual void UpdateModule(Timeline& /*timeline*/, float /*dt*/) {}

protected:
    Module() = default;
    Module(const Module&) = default;
    Module& operator=(const Module&) = default;
};

}  // namespace Quillane::Player
