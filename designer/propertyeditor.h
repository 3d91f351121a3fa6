// Property editors: dialogs that Designer offers in a control's context menu and on a double click.
//
//     RegisterPropertyEditor({"orv::TZEzave", "BackGroundImg", [](TControl& chart) { ... }});
#pragma once

#include <orv/gui/control.h>

#include <QString>

#include <functional>

class QDesignerFormEditorInterface;

namespace orv::designer {

/// A dialog for one property of one class.
struct PropertyEditor {
    QString ClassName;  ///< With its namespace.
    QString Property;   ///< Named in the menu entry.
    /// Runs the dialog and calls the control's setters. What it changes becomes one step of Undo.
    std::function<void(TControl& control)> Edit;
};

/// Adds an editor, in place of an earlier one for the same property. For a unit's `Register`.
void RegisterPropertyEditor(PropertyEditor editor);

/// Puts the editors of a class into Designer's context menu for it.
void OfferPropertyEditors(QDesignerFormEditorInterface& designer, const QString& className);

}  // namespace orv::designer
