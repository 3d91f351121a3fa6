#include "palette.h"

#include <orv/gui/qtconvert.h>
#include <orv/gui/resources.h>

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertySheetExtension>
#include <QExtensionManager>
#include <QMetaProperty>

#include <map>

#include "propertyeditor.h"

namespace orv::designer {
namespace {

std::map<std::string, TComponentClass>& Holders() {
    static std::map<std::string, TComponentClass> holders;
    return holders;
}

// Designer saves only what the user has changed. But setters depend on each other, and the hidden
// properties that frame the loading are never changed by anyone, so a form stores them all.
void MarkPublishedAsChanged(QWidget& widget, const QDesignerFormEditorInterface& editor) {
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(editor.extensionManager(), &widget);
    const QMetaObject& meta = *widget.metaObject();
    for (int i = TControl::staticMetaObject.propertyOffset(); i < meta.propertyCount(); ++i) {
        sheet->setChanged(sheet->indexOf(meta.property(i).name()), true);
    }
}

}  // namespace

void RegisterHolder(std::string_view component, TComponentClass holder) {
    Holders()[std::string(component)] = std::move(holder);
}

PaletteEntry::PaletteEntry(const TComponentClass& component)
    : component_(component),
      widget_(Holders().contains(component.Name) ? Holders()[component.Name] : component) {}

QString PaletteEntry::name() const {
    return "orv::" + ToQString(widget_.Name);
}

QString PaletteEntry::group() const {
    return ToQString(component_.Page);
}

QString PaletteEntry::includeFile() const {
    return '<' + ToQString(widget_.Header) + '>';
}

QIcon PaletteEntry::icon() const {
    return PaletteIcon(component_.Name);
}

QString PaletteEntry::domXml() const {
    // TGradFill is placed as gradFill, gradFill_2 and so on.
    QString objectName = ToQString(component_.Name).mid(1);
    objectName[0] = objectName[0].toLower();
    return QString(R"(<ui language="c++" displayname="%1"><widget class="%2" name="%3"/></ui>)")
        .arg(ToQString(component_.Name), name(), objectName);
}

QWidget* PaletteEntry::createWidget(QWidget* parent) {
    // A preview, and a form read by QUiLoader, are in no form window: they are run time.
    auto* form = QDesignerFormWindowInterface::findFormWindow(parent);
    TComponent maker;
    maker.SetDesigning(form != nullptr);
    auto* control = dynamic_cast<TControl*>(widget_.Create(&maker));
    if (!control) return nullptr;
    maker.RemoveComponent(*control);
    control->setParent(parent);
    if (form) {
        QObject::connect(form, &QDesignerFormWindowInterface::widgetManaged, control, [=](QWidget* managed) {
            if (managed == control) MarkPublishedAsChanged(*control, *form->core());
        });
    }
    return control;
}

void PaletteEntry::initialize(QDesignerFormEditorInterface* editor) {
    if (!std::exchange(initialized_, true)) OfferPropertyEditors(*editor, name());
}

std::vector<PaletteEntry> MakePalette() {
    RegisterUnits();
    return {RegisteredComponents().begin(), RegisteredComponents().end()};
}

}  // namespace orv::designer
