// What the plugin offers Qt Designer: an entry for each registered component.
#pragma once

#include <orv/gui/holder.h>
#include <orv/runtime/registry.h>

#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <vector>

namespace orv::designer {

/// Calls the `Register` of every unit, and registers the holders.
void RegisterUnits();

/// Has the registered class `component`, which has no face, placed on forms as the class `holder`.
void RegisterHolder(std::string_view component, TComponentClass holder);

template <std::derived_from<THolder> Holder>
void RegisterHolder(std::string_view component, std::string_view header) {
    RegisterHolder(component, ComponentClass<Holder>({}, std::string(component) + "Holder", header));
}

/// A component on the palette.
class PaletteEntry : public QDesignerCustomWidgetInterface {
public:
    explicit PaletteEntry(const TComponentClass& component);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override { return {}; }
    QString whatsThis() const override { return {}; }
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override { return false; }
    QString domXml() const override;

    QWidget* createWidget(QWidget* parent) override;
    void initialize(QDesignerFormEditorInterface* editor) override;

private:
    TComponentClass component_;
    TComponentClass widget_;  // the component itself, or its holder
};

/// Registers the units and makes an entry for each of their components.
std::vector<PaletteEntry> MakePalette();

}  // namespace orv::designer
