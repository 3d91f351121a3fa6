// The base of the small groups of settings that a control owns, such as cross-hairs and needles.
#pragma once

#include <orv/runtime/object.h>

#include <utility>

namespace orv {

/// A record of settings that reports when it is written to.
template <class Record>
class SubObject : public TPersistent {
public:
    SubObject() = default;

    /// A copy has the settings of `other`, but not its `OnChange`, which belongs to another control.
    SubObject(const SubObject& other) : TPersistent(other), settings_(other.settings_) {}

    /// The same as `Assign`.
    SubObject& operator=(const SubObject& other) {
        Assign(other);
        return *this;
    }

    /// Called after every change. The owning control has set it to repaint itself.
    TNotifyEvent OnChange;

    /// Takes over all settings of `source`, keeps `OnChange`, and reports the change.
    void Assign(const SubObject& source) { Store(settings_, source.settings_); }

    /// All settings at once. A write through this reference is not reported.
    Record& Settings() { return settings_; }
    const Record& Settings() const { return settings_; }

    /// Calls `OnChange` if it is set.
    void Changed() { Fire(OnChange, *this); }

protected:
    /// Stores a setting and reports it.
    template <class Field, class Value = Field>
    void Store(Field& field, Value&& value) {
        field = std::forward<Value>(value);
        Changed();
    }

    /// The same if the value is new.
    template <class Field, class Value = Field>
    void Change(Field& field, Value&& value) {
        if (field != value) Store(field, std::forward<Value>(value));
    }

private:
    Record settings_;
};

}  // namespace orv
