/*
 * Keeps a registry from class name to property to dialog, and turns the entries of a class into
 * actions in Designer's context menu. `RegisterPropertyEditor` fills the registry;
 * `OfferPropertyEditors` hangs a factory on the extension manager only for a class that has an
 * entry by then, so registration has to come first. The factory builds a menu for a control, and
 * each action runs its dialog through `RunEditor`, which turns whatever changed into a single
 * command of the form.
 */
#include "propertyeditor.h"

#include <QAction>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertySheetExtension>
#include <QDesignerTaskMenuExtension>
#include <QExtensionFactory>
#include <QExtensionManager>
#include <QMetaProperty>

#include <map>
#include <vector>

namespace orv::designer {
namespace {

using ClassEditors = std::map<QString, PropertyEditor>;

std::map<QString, ClassEditors>& Editors() {
    static std::map<QString, ClassEditors> editors;
    return editors;
}

// The editor changes the control behind Designer's back. To make that a step of Undo, the changed
// properties are put back and set once more through the form.
void RunEditor(const PropertyEditor& editor, TControl& control) {
    auto* form = QDesignerFormWindowInterface::findFormWindow(&control);
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(form->core()->extensionManager(), &control);
    const QMetaObject& meta = *control.metaObject();
    struct Value {
        const char* name;
        QVariant before;
        QVariant after = {};  // as Designer has it, which wraps enumerations
    };
    std::vector<Value> values;
    // The snapshot starts at the first property that `TControl` itself declares, so those of its
    // Qt bases stay out, and runs on through the derived classes.
    for (int i = TControl::staticMetaObject.propertyOffset(); i < meta.propertyCount(); ++i) {
        values.push_back({meta.property(i).name(), meta.property(i).read(&control)});
    }

    detail::Guarded([&] { editor.Edit(control); });

    std::erase_if(values, [&](const Value& value) { return control.property(value.name) == value.before; });
    // Without a changed value, as after a cancelled dialog, no command is opened and Undo gets no
    // empty step.
    if (values.empty()) return;
    // The new values have to be read from the sheet before the next loop restores the old ones, or
    // the command would record no change.
    for (Value& value : values) value.after = sheet->property(sheet->indexOf(value.name));
    for (const Value& value : values) control.setProperty(value.name, value.before);
    form->beginCommand("Edit " + editor.Property);
    for (const Value& value : values) form->cursor()->setWidgetProperty(&control, value.name, value.after);
    form->endCommand();
}

class TaskMenu : public QObject, public QDesignerTaskMenuExtension {
    Q_OBJECT
    Q_INTERFACES(QDesignerTaskMenuExtension)

public:
    TaskMenu(TControl& control, const ClassEditors& editors, QObject* parent) : QObject(parent) {
        for (const auto& [property, editor] : editors) {
            actions_.append(new QAction("Edit " + property + "...", this));
            // The control is the context object, so the connection ends with it and the captured
            // reference cannot dangle; the editor is captured as a copy.
            connect(actions_.last(), &QAction::triggered, &control,
                    [&control, run = editor] { RunEditor(run, control); });
        }
    }

    QList<QAction*> taskActions() const override { return actions_; }
    // `first()` needs a list that is not empty. That holds because no factory is made for a class
    // without editors, and entries are not removed.
    QAction* preferredEditAction() const override { return actions_.first(); }

private:
    QList<QAction*> actions_;
};

class TaskMenuFactory : public QExtensionFactory {
public:
    TaskMenuFactory(QString className, QExtensionManager* manager)
        : QExtensionFactory(manager), className_(std::move(className)) {}

private:
    QObject* createExtension(QObject* object, const QString& iid, QObject* parent) const override {
        auto* control = qobject_cast<TControl*>(object);
        // The class name must match exactly, namespace included, so a class derived from
        // `className_` does not get this menu.
        const bool ours = control && control->metaObject()->className() == className_;
        if (!ours || iid != Q_TYPEID(QDesignerTaskMenuExtension)) return nullptr;
        return new TaskMenu(*control, Editors()[className_], parent);
    }

    QString className_;
};

}  // namespace

void RegisterPropertyEditor(PropertyEditor editor) {
    // `operator[]` creates the missing levels of both maps, so the first editor of a class needs
    // no setup of its own.
    PropertyEditor& entry = Editors()[editor.ClassName][editor.Property];
    entry = std::move(editor);
}

void OfferPropertyEditors(QDesignerFormEditorInterface& designer, const QString& className) {
    if (!Editors().contains(className)) return;
    QExtensionManager* manager = designer.extensionManager();
    manager->registerExtensions(new TaskMenuFactory(className, manager),
                                Q_TYPEID(QDesignerTaskMenuExtension));
}

}  // namespace orv::designer

#include "propertyeditor.moc"
