#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

namespace Quillane::Host {

// The process-wide state that the story code would otherwise keep in statics (the
// current host, the id source, the story engine's instance and module registry, the
// current resource provider, the game-UI slots, ...), gathered in one object so that a
// test can start from a fresh one.
//
// Each piece of state is a slot keyed by its type: a layer declares a small struct (or
// names an interface) and reaches it with Context::Current().Get<T>(). A new slot
// therefore needs no edit here, and a lower layer never has to know the types of the
// layers above it. Lookups are an index into a vector (one index per type, handed out
// on first use), so a static facade can afford one on every call.
class Context {
public:
    Context() = default;
    // Owned slots are destroyed latest first, so a slot may refer to an older one.
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The context in use: the process's own, unless a ScopedContext put another in place.
    static Context& Current();

    // The slot's value, or nullptr when it is empty.
    template <class T>
    T* Find() const {
        const std::size_t index = SlotIndex<T>();
        return index < slots_.size() ? static_cast<T*>(slots_[index].value.get()) : nullptr;
    }

    // The slot's value, made with T's default constructor on first use.
    template <class T>
    T& Get() {
        if (T* found = Find<T>()) return *found;
        return Set<T>(std::make_unique<T>());
    }

    // Puts value in the slot, owned by the context (a derived object may fill the slot
    // of its base, which is how an id source or a provider is replaced).
    template <class T>
    T& Set(std::unique_ptr<T> value) {
        T* raw = value.get();
        Store(SlotIndex<T>(), std::shared_ptr<T>(std::move(value)));
        return *raw;
    }

    // Puts value in the slot without owning it; the owner clears it before it goes.
    template <class T>
    void SetUnowned(T* value) {
        Store(SlotIndex<T>(), std::shared_ptr<void>(std::shared_ptr<void>(), value));
    }

    template <class T>
    void Clear() {
        Store(SlotIndex<T>(), nullptr);
    }

private:
    friend class ScopedContext;

    struct Slot {
        std::shared_ptr<void> value;
        std::uint64_t order = 0;
    };

    // Releases every owned slot, latest first.
    void ReleaseSlots();
    // Makes context the current one and returns the one it replaces.
    static Context* Install(Context* context);
    static std::size_t NextSlotIndex();

    template <class T>
    static std::size_t SlotIndex() {
        static_assert(std::is_same_v<T, std::remove_cvref_t<T>>, "slots are keyed by plain types");
        static const std::size_t index = NextSlotIndex();
        return index;
    }

    // Replaces a slot's value; the old value is released after the slot changed, so its
    // destructor sees the new state.
    void Store(std::size_t index, std::shared_ptr<void> value);

    std::vector<Slot> slots_;
    std::uint64_t nextOrder_ = 1;
};

}  // namespace Quillane::Host
