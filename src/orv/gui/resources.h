// The pictures that are compiled into the library, from the folder resources/.
#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

#include <string_view>

namespace orv {

/// The picture `resources/<name>.png`, such as "icons/TGradFill"; a null image if there is none.
QImage ResourceImage(std::string_view name);

/// The palette icon of a component class, such as "TGradFill".
QIcon PaletteIcon(std::string_view className);

/// A cursor such as "CURHAND", whose hot spot is its middle; the arrow if there is none of that name.
QCursor ResourceCursor(std::string_view name);

}  // namespace orv
