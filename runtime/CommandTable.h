#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "resources/binary/TypeInfo.h"
#include "runtime/Command.h"

namespace Quillane::Player {

// Which commands an entry of a CommandTable takes.
enum class CommandMatch {
    Exact,    // the class itself only
    Derived,  // the class and every class derived from it
};

// A module's handlers by command class, chosen from the record's declared type instead of a
// chain of casts. An exact entry for the command's own class wins; otherwise the entry of the
// nearest base class that takes derived classes.
template <class Handler>
class CommandTable {
public:
    // Replaces an entry of the same class.
    CommandTable& On(const TypeInfo& type, CommandMatch match, Handler handler) {
        for (Entry& entry : entries_) {
            if (entry.type == &type) {
                entry = {&type, match, std::move(handler)};
                return *this;
            }
        }
        entries_.push_back({&type, match, std::move(handler)});
        return *this;
    }
    template <class C>
    CommandTable& On(CommandMatch match, Handler handler) {
        return On(C::StaticType(), match, std::move(handler));
    }

    const Handler* Find(const TypeInfo& type) const {
        for (const TypeInfo* at = &type; at; at = at->Base()) {
            for (const Entry& entry : entries_) {
                if (entry.type == at && (at == &type || entry.match == CommandMatch::Derived))
                    return &entry.handler;
            }
        }
        return nullptr;
    }
    const Handler* Find(const Command& command) const { return Find(command.GetType()); }

private:
    struct Entry {
        const TypeInfo* type;
        CommandMatch match;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

// The command as a C when the rule takes it, else none: the one-class form of a table, for
// a module that looks at a single class.
template <class C>
const C* CommandAs(const Command& command, CommandMatch match) {
    const TypeInfo& type = command.GetType();
    const bool takes = match == CommandMatch::Exact ? &type == &C::StaticType() : type.IsA(C::StaticType());
    return takes ? static_cast<const C*>(&command) : nullptr;
}
template <class C>
C* CommandAs(Command& command, CommandMatch match) {
    return const_cast<C*>(CommandAs<C>(static_cast<const Command&>(command), match));
}
template <class C>
std::shared_ptr<C> CommandAs(const std::shared_ptr<Command>& command, CommandMatch match) {
    return command && CommandAs<C>(*command, match) ? std::static_pointer_cast<C>(command) : nullptr;
}

}  // namespace Quillane::Player
