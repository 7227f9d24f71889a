/*
 * Keeps the ordered list of modules, each entry holding the module's optional interfaces so that
 * dispatch needs no casts. Both Register overloads build an entry and pass it to Insert, which
 * settles duplicates and position. Removal moves an entry out of the list before letting it go, so
 * an owned module is released only once the list is consistent again.
 */
#include "runtime/ModuleRegistry.h"

#include <algorithm>
#include <utility>

#include "host/Context.h"

namespace Quillane::Player {
namespace {

ModuleRegistry::Entry MakeEntry(Module& module) {
    ModuleRegistry::Entry entry;
    entry.module = &module;
    entry.type = typeid(module);
    // A cast gives null when the module lacks that interface, so a null pointer in an entry means
    // there is nothing to call.
    entry.input = dynamic_cast<InputHandler*>(&module);
    entry.variables = dynamic_cast<VariablesListener*>(&module);
    entry.settings = dynamic_cast<SettingsListener*>(&module);
    entry.reset = dynamic_cast<ResetListener*>(&module);
    return entry;
}

}  // namespace

ModuleRegistry& ModuleRegistry::Current() {
    return Host::Context::Current().Get<ModuleRegistry>();
}

void ModuleRegistry::Register(Module& module, std::type_index exact, bool replace, int order) {
    Insert(MakeEntry(module), exact, replace, order);
}

void ModuleRegistry::Register(std::shared_ptr<Module> module, std::type_index exact, bool replace,
                              int order) {
    if (!module) return;
    // The entry is made while module still points at the object; the next line moves the pointer
    // away.
    Entry entry = MakeEntry(*module);
    entry.owned = std::move(module);
    Insert(std::move(entry), exact, replace, order);
}

void ModuleRegistry::Insert(Entry entry, std::type_index exact, bool replace, int order) {
    if (frozen_) return;
    // exact is compared with the runtime classes of the listed modules, while the new entry is
    // listed under its own runtime class.
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [exact](const Entry& listed) { return listed.type == exact; });
    // Moved out first: an owned old module is freed with `old`, after the list changed.
    Entry old;
    if (found != entries_.end()) {
        if (!replace) return;
        old = std::move(*found);
        entries_.erase(found);
    }
    // Only the sign of order counts: registering 0, then -100, then -1 gives -1, -100, 0. A
    // replacement is placed by the same rule and does not inherit the old module's position.
    entries_.insert(order < 0 ? entries_.begin() : entries_.end(), std::move(entry));
}

void ModuleRegistry::Unregister(const Module& module) {
    if (frozen_) return;
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&module](const Entry& listed) { return listed.module == &module; });
    if (found == entries_.end()) return;
    Entry old = std::move(*found);
    entries_.erase(found);
}

void ModuleRegistry::Forget(const Module& module) {
    // Holds the removed entries until the function returns, so no owned module is freed by this
    // list while the loop is still walking and comparing addresses.
    std::vector<Entry> removed;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->module == &module) {
            removed.push_back(std::move(*it));
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void ModuleRegistry::RemoveExact(std::type_index type) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [type](const Entry& listed) { return listed.type == type; });
    if (found == entries_.end()) return;
    Entry old = std::move(*found);
    entries_.erase(found);
}

bool ModuleRegistry::Contains(const Module& module) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&module](const Entry& listed) { return listed.module == &module; });
}

std::vector<Module*> ModuleRegistry::Modules() const {
    std::vector<Module*> modules;
    modules.reserve(entries_.size());
    for (const Entry& entry : entries_) modules.push_back(entry.module);
    return modules;
}

}  // namespace Quillane::Player
