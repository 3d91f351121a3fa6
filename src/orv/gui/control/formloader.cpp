/*
 * Keeps references to widgets by name until their targets exist. `Refer` stores them in
 * `waiting_`; `End` retries among the siblings, `Finish` in the whole window, and a found target
 * is handed to the stored setter. `Restore` runs property setters and reports what they refuse.
 */
#include <orv/gui/application.h>
#include <orv/gui/control.h>
#include <orv/gui/control/formloader.h>
#include <orv/gui/control/storedvalue.h>
#include <orv/runtime/exceptions.h>
#include <orv/runtime/scopeguard.h>

namespace orv::detail {

void FormLoader::Begin() {
    control_.BeginLoading();
}

void FormLoader::End() {
    // `Finish` may come after `End`; the siblings are then not searched a second time.
    if (!control_.IsLoading()) return;
    Guarded([this] { control_.EndLoading(); });
    if (const QObject* parent = control_.parent()) {
        for (TControl* sibling : parent->findChildren<TControl*>(Qt::FindDirectChildrenOnly)) {
            // The children include this control itself; those still loading get their turn at
            // their own `End`.
            if (!sibling->IsLoading()) sibling->Loader().Resolve(Scope::Siblings);
        }
    }
}

void FormLoader::Finish() {
    End();
    Resolve(Scope::Window);
}

void FormLoader::Refer(const QByteArray& property, const QByteArray& name, Assign assign) {
    waiting_.erase(property);
    if (name.isEmpty()) {
        Guarded([&] { assign(nullptr); });
        return;
    }
    waiting_[property] = {name, std::move(assign)};
    if (!control_.IsLoading()) Resolve(Scope::Window);
    if (waiting_.contains(property)) {
        // One more try once the present events are done; Qt drops the call if the control is gone
        // by then.
        QMetaObject::invokeMethod(
            &control_, [this] { Resolve(Scope::Window); }, Qt::QueuedConnection);
    }
}

void FormLoader::Restore(const char* property, const std::function<void()>& set) {
    if (!OnDesignTimeEntry || !control_.IsDesigning() || control_.IsLoading()) return Guarded(set);
    try {
        const ScopedValue strict(refuseUnfinishedNumbers, true);
        set();
    } catch (const EConvertError& refused) {
        const std::string message = refused.what();
        return OnDesignTimeEntry(control_, property, &message);
    } catch (...) {
        Application.ShowException(std::current_exception());
    }
    OnDesignTimeEntry(control_, property, nullptr);
}

QByteArray FormLoader::ReferenceName(const QByteArray& property, const QObject* current) const {
    if (current) return current->objectName().toUtf8();
    const auto reference = waiting_.find(property);
    return reference == waiting_.end() ? QByteArray() : reference->second.name;
}

void FormLoader::Resolve(Scope scope) {
    // A setter may show a message box, and so come back here.
    for (const auto& [property, reference] : std::map(waiting_)) {
        QObject* target = Find(reference.name, scope);
        // The loop runs over a copy, so `erase` tells whether a nested call has already served
        // this property; its setter then does not run twice.
        if (target && waiting_.erase(property) > 0) {
            Guarded([&assign = reference.assign, target] { assign(target); });
        }
    }
}

QObject* FormLoader::Find(const QByteArray& name, Scope scope) const {
    // Nearest first: a window may hold several copies of one form.
    const auto depth = scope == Scope::Siblings ? Qt::FindDirectChildrenOnly : Qt::FindChildrenRecursively;
    for (const QWidget* parent = control_.parentWidget(); parent; parent = parent->parentWidget()) {
        if (auto* found = parent->findChild<QObject*>(QString::fromUtf8(name), depth)) return found;
        // Siblings need only the direct parent, and the other search does not leave the window.
        if (scope == Scope::Siblings || parent->isWindow()) break;
    }
    return nullptr;
}

}  // namespace orv::detail
