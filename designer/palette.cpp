#include "palette.h"

#include <orv/gui/qtconvert.h>
#include <orv/gui/resources.h>

#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerPropertyEditorInterface>
#include <QDesignerPropertySheetExtension>
#include <QExtensionManager>
#include <QMetaProperty>

#include <map>

#include "propertyeditor.h"
#include "propertyentries.h"

namespace orv::designer {
namespace {

std::map<std::string, TComponentClass>& Holders() {
    static std::map<std::string, TComponentClass> holders;
    return holders;
}

// Designer saves only what the user has changed, and shows only that anew. But one setter may alter
// other properties, and nobody changes the hidden ones that frame the loading.
void KeepPublishedCurrent(QWidget& widget, const QDesignerFormEditorInterface& designer) {
    auto* sheet = qt_extension<QDesignerPropertySheetExtension*>(designer.extensionManager(), &widget);
    QDesignerPropertyEditorInterface* inspector = designer.propertyEditor();
    const bool inspected = inspector && inspector->object() == &widget;
    const QMetaObject& meta = *widget.metaObject();
    for (int i = TControl::staticMetaObject.propertyOffset(); i < meta.propertyCount(); ++i) {
        const int index = sheet->indexOf(meta.property(i).name());
        sheet->setChanged(index, true);
        if (inspected) inspector->setPropertyValue(sheet->propertyName(index), sheet->property(index), true);
    }
}

// The name of a placed component: TGradFill gives gradFill, TRLEncoder gives rlEncoder.
QString ObjectName(const QString& className) {
    QString name = className.mid(1);
    name[0] = name[0].toLower();
    for (int i = 1; i + 1 < name.size() && name[i + 1].isUpper() && name[i].isUpper(); ++i) {
        name[i] = name[i].toLower();
    }
    return name;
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
    const QString className = ToQString(component_.Name);
    return QString(R"(<ui language="c++" displayname="%1"><widget class="%2" name="%3"/></ui>)")
        .arg(className, name(), ObjectName(className));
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
        // A component dropped from the palette is to look as a form with its start values will show it at
        // run time, so it finishes its set-up as after reading one. A form that Designer opens reads its
        // properties afterwards and does this once more at its end.
        control->BeginLoading();
        control->EndLoading();
        const auto update = [form, control] { KeepPublishedCurrent(*control, *form->core()); };
        QObject::connect(form, &QDesignerFormWindowInterface::changed, control, update);
        QObject::connect(form, &QDesignerFormWindowInterface::widgetManaged, control, [=](QWidget* managed) {
            if (managed == control) update();
        });
    }
    return control;
}

void PaletteEntry::initialize(QDesignerFormEditorInterface* editor) {
    OfferPropertyEditors(*editor, name());
    WatchPropertyEntries();
}

std::vector<PaletteEntry> MakePalette() {
    RegisterUnits();
    return {RegisteredComponents().begin(), RegisteredComponents().end()};
}

}  // namespace orv::designer
