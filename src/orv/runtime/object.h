// The roots of the library's class hierarchy, and the plainest event.
//
// An event is a public std::function member whose first argument is the object that fires it:
//
//     matrix.OnChange = [&](orv::TObject& sender) { chart.ShowGraf(); };
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace orv {

/// Base of everything that can be the sender of an event.
class TObject {
public:
    virtual ~TObject() = default;

protected:
    TObject() = default;
    TObject(const TObject&) = default;
    TObject& operator=(const TObject&) = default;
};

/// Base of the objects whose properties a form stores: components and their sub-objects.
class TPersistent : public TObject {};

/// An event that carries nothing but its sender.
using TNotifyEvent = std::function<void(TObject& sender)>;

namespace detail {

/// Stands in an event for its handler, so that a call under way can keep the handler alive.
template <class... Parameters>
struct SharedHandler {
    std::shared_ptr<std::function<void(Parameters...)>> handler;

    void operator()(Parameters... arguments) const { (*handler)(std::forward<Parameters>(arguments)...); }
};

}  // namespace detail

/// Calls the handler of `event`, if there is one. The handler may replace or clear itself, and a `mutable`
/// one keeps its state from call to call.
template <class... Parameters, class... Arguments>
void Fire(std::function<void(Parameters...)>& event, Arguments&&... arguments) {
    using Shared = detail::SharedHandler<Parameters...>;
    if (!event) return;
    if (!event.template target<Shared>()) {
        event = Shared{std::make_shared<std::function<void(Parameters...)>>(std::move(event))};
    }
    const Shared running = *event.template target<Shared>();
    running(std::forward<Arguments>(arguments)...);
}

/// The same for an event that may not be changed. It calls a copy of the handler.
template <class... Parameters, class... Arguments>
void Fire(const std::function<void(Parameters...)>& event, Arguments&&... arguments) {
    if (!event) return;
    const auto handler = event;
    handler(std::forward<Arguments>(arguments)...);
}

}  // namespace orv
