/*
 * Carries text to and from Qt's clipboard and puts bitmaps and metafiles on it, converting at each
 * call. `TClipboard` holds no data of its own, and its methods go through `SystemClipboard`, which
 * throws if no `QGuiApplication` exists.
 */
#include <orv/gui/bitmap.h>
#include <orv/gui/clipboard.h>
#include <orv/gui/metafile.h>
#include <orv/gui/qtconvert.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace orv {
namespace {

QClipboard& SystemClipboard() {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        throw Exception("the clipboard needs a QGuiApplication");
    }
    return *QGuiApplication::clipboard();
}

}  // namespace

bool TClipboard::HasText() const {
    const QMimeData* data = SystemClipboard().mimeData();
    return data && data->hasText();
}

std::string TClipboard::AsText() const {
    return FromQString(SystemClipboard().text());
}

void TClipboard::SetAsText(std::string_view text) {
    SystemClipboard().setText(ToQString(text));
}

void TClipboard::Assign(const TBitmap& bitmap) {
    SystemClipboard().setImage(ToQImage(bitmap));
}

void TClipboard::Assign(const TMetafile& metafile) {
    QClipboard& clipboard = SystemClipboard();
    const QByteArray bytes = QByteArray::fromStdString(metafile.Bytes());
    auto data = std::make_unique<QMimeData>();
    data->setData(kMetafileFormat, bytes);
    data->setData("image/emf", bytes);  // the registered name, which fewer programs ask for
    // `setMimeData` takes ownership, so the pointer is given up only here; until then the
    // `unique_ptr` frees the data if an exception leaves.
    clipboard.setMimeData(data.release());
}

TClipboard& Clipboard() {
    static TClipboard clipboard;
    return clipboard;
}

}  // namespace orv
