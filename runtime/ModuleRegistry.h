#pragma once

#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

#include "runtime/InputHandler.h"
#include "runtime/Module.h"
#include "runtime/ResetListener.h"
#include "runtime/SettingsListener.h"
#include "runtime/VariablesListener.h"

namespace Quillane::Player {

// The story modules in dispatch order. It outlives engines (it lives in the host's context)
// and does not own the modules it lists, except those handed over by shared pointer.
//
// Order: registration order, except that a negative order puts a module at the front, so
// of those the latest comes first. Only one module of each exact class is listed. While
// frozen (the engine being switched off walks the list) registering and unregistering are
// ignored, so a disabled engine keeps its modules.
class ModuleRegistry {
public:
    struct Entry {
        Module* module = nullptr;
        // Set when the registry owns the module.
        std::shared_ptr<Module> owned;
        // The module's runtime class.
        std::type_index type = typeid(void);
        // The optional faces, looked up once at registration.
        InputHandler* input = nullptr;
        VariablesListener* variables = nullptr;
        SettingsListener* settings = nullptr;
        ResetListener* reset = nullptr;
    };

    // The registry of the current context.
    static ModuleRegistry& Current();

    // exact is the class a module of which is replaced (replace) or kept (no replace).
    void Register(Module& module, std::type_index exact, bool replace, int order);
    // The same, with the registry keeping the module alive while it is listed.
    void Register(std::shared_ptr<Module> module, std::type_index exact, bool replace, int order);
    // Removes the first occurrence; absent is no error. Ignored while frozen.
    void Unregister(const Module& module);
    // Removes every occurrence whether or not frozen: for a module that is going away, so
    // the list never refers to a destroyed one.
    void Forget(const Module& module);
    // Removes the first module of exactly that class whether or not frozen.
    void RemoveExact(std::type_index type);

    bool Frozen() const { return frozen_; }
    void SetFrozen(bool frozen) { frozen_ = frozen; }

    std::size_t Size() const { return entries_.size(); }
    // A copy, so the module stays alive (when owned) while a walk calls it.
    Entry At(std::size_t index) const { return entries_[index]; }
    bool Contains(const Module& module) const;
    // The modules in order, for tests and tools.
    std::vector<Module*> Modules() const;

private:
    void Insert(Entry entry, std::type_index exact, bool replace, int order);

    std::vector<Entry> entries_;
    bool frozen_ = false;
};

}  // namespace Quillane::Player
