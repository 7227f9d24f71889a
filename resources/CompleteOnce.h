#pragma once

#include <functional>
#include <utility>

namespace Quillane::Player {

// A loader's callback that runs at most once, however often the layers below report;
// Called() tells an error handler whether the callback already ran (and so raised the
// error itself).
template <class... Args>
class CompleteOnce {
public:
    explicit CompleteOnce(std::function<void(Args...)> callback) : callback_(std::move(callback)) {}

    void operator()(Args... args) {
        if (called_) return;
        called_ = true;
        if (callback_) callback_(std::forward<Args>(args)...);
    }
    bool Called() const { return called_; }

private:
    std::function<void(Args...)> callback_;
    bool called_ = false;
};

}  // namespace Quillane::Player
