#include "propertyentries.h"

#include <orv/gui/application.h>
#include <orv/gui/control.h>
#include <orv/runtime/exceptions.h>

#include <QApplication>
#include <QDesignerFormWindowInterface>
#include <QPointer>
#include <QUndoStack>

#include <string>
#include <utility>
#include <vector>

namespace orv::designer {
namespace {

struct Refusal {
    QPointer<TControl> control;
    QByteArray property;
    std::string message;
};

// The last refusal of each property that is being typed into. A value that is taken clears it.
std::vector<Refusal>& Pending() {
    static std::vector<Refusal> pending;
    return pending;
}

void Entered(TControl& control, const char* property, const std::string* refusal) {
    std::erase_if(Pending(),
                  [&](const Refusal& held) { return held.control == &control && held.property == property; });
    if (refusal) Pending().push_back({&control, property, *refusal});
}

// The step of Undo gives the property back the value it had before the entry, and is then dropped, so that
// the form is as unchanged as before. The stack itself would not undo a step that is already obsolete.
void TakeBackEntry(const Refusal& refusal) {
    auto* form = QDesignerFormWindowInterface::findFormWindow(refusal.control);
    if (!form) return;
    QUndoStack& steps = *form->commandHistory();
    const int last = steps.index() - 1;
    const QString named = "'" + QString::fromUtf8(refusal.property) + "'";
    if (last < 0 || !steps.text(last).contains(named)) return;
    auto& step = const_cast<QUndoCommand&>(*steps.command(last));
    step.undo();
    step.setObsolete(true);
    steps.undo();
}

void EndEntries() {
    for (const Refusal& refusal : std::exchange(Pending(), {})) {
        if (!refusal.control) continue;
        TakeBackEntry(refusal);
        Application.ShowException(std::make_exception_ptr(EConvertError(refusal.message)));
    }
}

}  // namespace

void WatchPropertyEntries() {
    static const bool watching = [] {
        detail::FormLoader::OnDesignTimeEntry = Entered;
        // An entry ends when the editor's line gives up the focus, at Return or at a click elsewhere.
        QObject::connect(qApp, &QApplication::focusChanged, qApp, [] {
            if (!Pending().empty()) EndEntries();
        });
        return true;
    }();
    static_cast<void>(watching);
}

}  // namespace orv::designer
