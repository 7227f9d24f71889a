#pragma once

#include "host/Step.h"

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace Quillane::Host {

// A result that a callback delivers later, for a step to wait on:
//
//     Completion<Reply> reply;
//     connection.Send(request, reply.Completer());
//     Reply r = co_await reply;
//
// The first Complete wins; later ones are ignored. Completer() may outlive the step
// (a callback arriving after the step was stopped changes nothing). One step awaits a
// completion: co_await hands the value over by move.
template <class T = void>
class Completion {
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct State {
        std::optional<Value> value;
    };

public:
    Completion() : state_(std::make_shared<State>()) {}

    void Complete() requires std::is_void_v<T> { Deliver(*state_, std::monostate{}); }
    template <class U = Value>
    requires(!std::is_void_v<T>) void Complete(U&& value) { Deliver(*state_, std::forward<U>(value)); }
    bool IsComplete() const { return state_->value.has_value(); }

    // A callable that completes this completion with its argument.
    auto Completer() const {
        if constexpr (std::is_void_v<T>) {
            return [state = state_] { Deliver(*state, std::monostate{}); };
        } else {
            return [state = state_](T value) { Deliver(*state, std::move(value)); };
        }
    }

    bool await_ready() const noexcept { return IsComplete(); }
    void await_suspend(Step::Frame frame) const {
        frame.promise().wait = {0, -std::numeric_limits<double>::infinity(),
                                [state = state_] { return state->value.has_value(); }};
    }
    T await_resume() const {
        if constexpr (!std::is_void_v<T>) return std::move(*state_->value);
    }

private:
    template <class U>
    static void Deliver(State& state, U&& value) {
        if (!state.value) state.value.emplace(std::forward<U>(value));
    }

    std::shared_ptr<State> state_;
};

}  // namespace Quillane::Host
