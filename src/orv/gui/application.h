// The running program as the controls see it: its event loop and its way of reporting an exception.
#pragma once

#include <exception>
#include <functional>

namespace orv {

/// The services of the event loop. The host creates the `QApplication` as usual.
class TApplication {
public:
    /// Handles the events that are pending and returns.
    void ProcessMessages() const;

    /// Handles events, sleeping between them, until `done` holds. False if the program quits first.
    bool WaitUntil(const std::function<bool()>& done) const;

    /// Shows the message of an exception in an error box as soon as the event loop runs, and returns
    /// at once. A message that is already waiting or on the screen is not shown a second time.
    void ShowException(const std::exception_ptr& exception) const;
};

/// The program.
inline constexpr TApplication Application;

namespace detail {

/// Runs `action` and shows its exception, if any. Everything that Qt calls goes through here, since
/// an exception must not cross Qt's event loop.
template <class Action>
void Guarded(Action&& action) {
    try {
        action();
    } catch (...) {
        Application.ShowException(std::current_exception());
    }
}

}  // namespace detail
}  // namespace orv
