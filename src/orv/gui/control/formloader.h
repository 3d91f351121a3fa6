// What a control does while a form is read: its loading state, and its references to other widgets.
#pragma once

#include <QByteArray>
#include <QObject>

#include <functional>
#include <map>
#include <string>

namespace orv {
class TControl;
}

namespace orv::detail {

/// A form may name a widget that it creates only later. Such a reference waits: until a sibling of
/// that name has been loaded or, failing that, until the whole form stands.
class FormLoader {
public:
    using Assign = std::function<void(QObject* target)>;

    explicit FormLoader(TControl& control) : control_(control) {}

    /// Enters the loading state.
    void Begin();
    /// Leaves the loading state, if it was entered, and calls `Loaded`.
    void End();
    /// The form stands: ends loading, and looks for what is still missing in the whole window.
    void Finish();

    /// Has `assign` called with the object called `name`, or with none if the name is empty.
    void Refer(const QByteArray& property, const QByteArray& name, Assign assign);
    /// The name of `current`, or else the name that `property` is waiting for.
    QByteArray ReferenceName(const QByteArray& property, const QObject* current) const;

    /// Runs `set`, the setter of a published property, and shows the message of a value that it refuses.
    /// In a form that is being designed, where Designer sets the property at every key, a refusal goes
    /// to `OnDesignTimeEntry` instead, if that is set, so that it can be reported once the entry ends; a
    /// number that is only begun is then refused as well.
    void Restore(const char* property, const std::function<void()>& set);

    /// Told of every value that Designer's property editor gives a control: `refusal` is the message of
    /// one that was refused, or null for one that was taken. The Designer plugin sets it.
    static inline std::function<void(TControl& control, const char* property, const std::string* refusal)>
        OnDesignTimeEntry;

private:
    struct Reference {
        QByteArray name;
        Assign assign;
    };
    enum class Scope { Siblings, Window };

    void Resolve(Scope scope);
    QObject* Find(const QByteArray& name, Scope scope) const;

    TControl& control_;
    std::map<QByteArray, Reference> waiting_;
};

}  // namespace orv::detail
