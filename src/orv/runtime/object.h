// The roots of the library's class hierarchy, and the plainest event.
//
// An event is a public std::function member whose first argument is the object that fires it:
//
//     matrix.OnChange = [&](orv::TObject& sender) { chart.ShowGraf(); };
#pragma once

#include <functional>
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

/// Calls the handler of `event`, if there is one. The handler may replace or clear itself.
template <class... Parameters, class... Arguments>
void Fire(const std::function<void(Parameters...)>& event, Arguments&&... arguments) {
    if (!event) return;
    const auto handler = event;
    handler(std::forward<Arguments>(arguments)...);
}

}  // namespace orv
