#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Quillane::Host {

// Base of everything a Handle can point at (objects and components). It carries a
// life token that dies with the object, so a handle can tell a destroyed target from
// a live one without owning anything.
class Tracked {
public:
    Tracked() : life_(std::make_shared<char>()) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    ~Tracked() = default;

private:
    template <class>
    friend class Handle;
    std::shared_ptr<char> life_;
};

// A non-owning reference that reads as none (false, nullptr) once its target has been
// destroyed, the way the story code expects "a destroyed object counts as none".
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : target_(target) {
        if (target) life_ = static_cast<const Tracked*>(target)->life_;
    }
    Handle(T& target) : Handle(&target) {}
    template <class U>
    requires std::convertible_to<U*, T*> Handle(const Handle<U>& other)
        : target_(other.target_), life_(other.life_) {}

    T* Get() const { return life_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { *this = Handle(); }

    friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
    template <class U>
    friend bool operator==(const Handle& a, const Handle<U>& b) {
        return a.Get() == b.Get();
    }

private:
    template <class>
    friend class Handle;
    T* target_ = nullptr;
    std::weak_ptr<char> life_;
};

}  // namespace Quillane::Host
