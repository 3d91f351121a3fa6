// The base of the small groups of settings that a chart owns, such as cross-hairs and text labels.
#pragma once

#include <orv/runtime/object.h>

#include <utility>

namespace orv {

/// A record of settings that reports when it is written to.
template <class Record>
class SubObject : public TPersistent {
public:
    SubObject() = default;

    /// A copy has the settings of `other`, but not its `OnChange`, which belongs to another chart.
    SubObject(const SubObject& other) : TPersistent(other), settings_(other.settings_) {}

    /// The same as `Assign`.
    SubObject& operator=(const SubObject& other) {
        Assign(other);
        return *this;
    }

    /// Called after every change. The owning chart has set it to repaint itself.
    TNotifyEvent OnChange;

    /// Takes over all settings of `source`, keeps `OnChange`, and reports the change.
    void Assign(const SubObject& source) { Change(settings_, source.settings_); }

    /// All settings at once. A write through this reference is not reported.
    Record& Settings() { return settings_; }
    const Record& Settings() const { return settings_; }

    /// Calls `OnChange` if it is set.
    void Changed() { Fire(OnChange, *this); }

protected:
    template <class Field, class Value>
    void Change(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        Changed();
    }

private:
    Record settings_;
};

}  // namespace orv
