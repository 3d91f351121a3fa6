/*
 * Builds images, icons and cursors from the PNG pictures in the Qt resources, all looked up
 * through `ResourceImage`.
 */
#include <orv/gui/qtconvert.h>
#include <orv/gui/resources.h>

#include <QPixmap>

namespace orv {

QImage ResourceImage(std::string_view name) {
    return QImage(":/orvelle/" + ToQString(name) + ".png");
}

QIcon PaletteIcon(std::string_view className) {
    return QPixmap::fromImage(ResourceImage("icons/" + std::string(className)));
}

QCursor ResourceCursor(std::string_view name) {
    const QImage image = ResourceImage("cursors/" + std::string(name));
    // Without a hot spot given, `QCursor` takes the pixmap's middle.
    return image.isNull() ? QCursor() : QCursor(QPixmap::fromImage(image));
}

}  // namespace orv
