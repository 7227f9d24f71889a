#pragma once

#include <functional>
#include <vector>

namespace Quillane::Host {

// The listeners of a widget event, called in the order they were added. Replace puts
// one listener in place of all others, as a page does when it re-binds a button.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    void Add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void Replace(Listener listener) {
        listeners_.clear();
        if (listener) listeners_.push_back(std::move(listener));
    }
    void Clear() { listeners_.clear(); }
    bool Empty() const { return listeners_.empty(); }
    std::size_t Count() const { return listeners_.size(); }

    // A copy is called, so a listener may change the list while it runs.
    void Emit(Args... args) const {
        const std::vector<Listener> listeners = listeners_;
        for (const Listener& listener : listeners)
            if (listener) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace Quillane::Host
