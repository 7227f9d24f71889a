#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "runtime/CommandTable.h"
#include "runtime/Module.h"

namespace Quillane::Player {

// A module made from a pair of callbacks for one command class T (subclasses count), so
// code outside the runtime can add a command without writing a module. A command with an
// id runs once per state; one without an id runs every time its event fires.
template <class T>
class ExtraCommandModule final : public Module, public std::enable_shared_from_this<ExtraCommandModule<T>> {
public:
    using Callback = std::function<void(T&)>;

    ExtraCommandModule(Callback onLoad, Callback onExecute)
        : onLoad_(std::move(onLoad)), onExecute_(std::move(onExecute)) {}

    void CollectResources(const CommandList& commands, IResourceRegistry& /*registry*/) override {
        if (!onLoad_) return;
        for (const auto& command : commands) {
            if (auto* typed = CommandAs<T>(*command, CommandMatch::Derived)) onLoad_(*typed);
        }
    }

    bool Apply(Timeline& timeline, const std::shared_ptr<Command>& command,
               IResourceGetter& /*resources*/) override {
        auto typed = CommandAs<T>(command, CommandMatch::Derived);
        if (!typed) return false;
        if (!onExecute_) return true;
        // Weak: the module may be replaced while the state's timeline still plays.
        timeline.AddEvent(command->id, command->startTime, [weak = this->weak_from_this(), typed](float) {
            auto self = weak.lock();
            if (self) self->Execute(*typed);
        });
        return true;
    }

    void BeginCommands(Timeline& /*timeline*/, const CommandList& /*commands*/,
                       IResourceGetter& /*resources*/) override {
        executed_.clear();
    }

private:
    void Execute(T& command) {
        const std::string id = command.id;
        if (!id.empty() && executed_.count(id) > 0) return;
        onExecute_(command);
        if (!id.empty()) executed_.insert(id);
    }

    Callback onLoad_;
    Callback onExecute_;
    std::set<std::string> executed_;
};

}  // namespace Quillane::Player
