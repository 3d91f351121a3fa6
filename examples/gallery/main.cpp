// gallery                       opens a window with a page for each component
// gallery --save DIR [PAGE...]  writes DIR/PAGE.png for the named pages, or for all; needs no display
#include <QApplication>
#include <QDir>
#include <QLayout>

#include <iostream>
#include <memory>

#include "gallery.h"

namespace {

constexpr int kUsageError = 2;

int Fail(const QString& message, int status = EXIT_FAILURE) {
    std::cerr << "gallery: " << message.toStdString() << '\n';
    return status;
}

int Save(const QDir& folder, QStringList names) {
    if (names.isEmpty()) names = gallery::PageNames();
    if (!folder.mkpath(".")) return Fail("cannot create " + folder.path());
    for (const QString& name : names) {
        if (!gallery::Pages().contains(name)) return Fail("there is no page " + name, kUsageError);
        const std::unique_ptr<QWidget> page(gallery::BuildPage(*gallery::Pages().at(name)));
        // The offscreen platform warns about every window that has a least size.
        page->layout()->setSizeConstraint(QLayout::SetNoConstraint);
        page->resize(page->sizeHint());
        page->setAttribute(Qt::WA_DontShowOnScreen);
        page->show();
        QApplication::processEvents();
        const QString file = folder.filePath(name + ".png");
        if (!page->grab().save(file)) return Fail("cannot write " + file);
        std::cout << file.toStdString() << '\n';
    }
    return EXIT_SUCCESS;
}

int Browse() {
    gallery::Window window;
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const bool saving = argc >= 3 && std::string_view(argv[1]) == "--save";
    if (argc > 1 && !saving) return Fail("usage: gallery [--save DIR [PAGE...]]", kUsageError);
    if (saving) qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    gallery::UseTheGalleryLook();
    const QStringList arguments = QApplication::arguments();
    return saving ? Save(arguments[2], arguments.mid(3)) : Browse();
}
