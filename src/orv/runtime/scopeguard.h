// Guards that put things back when a scope is left, by whichever way.
#pragma once

#include <type_traits>
#include <utility>

namespace orv {

/// Runs an action, which must not throw, at the end of the scope.
template <class Action>
class [[nodiscard]] ScopeGuard {
public:
    explicit ScopeGuard(Action action) : action_(std::move(action)) {}
    ScopeGuard(const ScopeGuard&) = delete;
    ScopeGuard& operator=(const ScopeGuard&) = delete;

    ~ScopeGuard() {
        if (armed_) action_();
    }

    /// Cancels the action: for a roll-back that success has made unnecessary.
    void Dismiss() { armed_ = false; }

private:
    Action action_;
    bool armed_ = true;
};

/// Gives a variable another value until the end of the scope.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : variable_(variable), former_(std::exchange(variable, std::move(value))) {}
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

    ~ScopedValue() { variable_ = std::move(former_); }

private:
    T& variable_;
    T former_;
};

}  // namespace orv
