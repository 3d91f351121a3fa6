// The entry point of the plugin, for Qt Designer and for QUiLoader.
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include "palette.h"

namespace orv::designer {

class Plugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QDesignerCustomWidgetCollectionInterface_iid)
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    Plugin() {
        for (PaletteEntry& entry : entries_) widgets_.append(&entry);
    }

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return widgets_; }

private:
    std::vector<PaletteEntry> entries_ = MakePalette();
    QList<QDesignerCustomWidgetInterface*> widgets_;
};

}  // namespace orv::designer

#include "plugin.moc"
