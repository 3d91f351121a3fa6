// gallery                       opens a window with a page for each component
// gallery --save DIR [PAGE...]  writes DIR/PAGE.png for the named pages, or for all; needs no display
#include <orv/gui/resources.h>

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>

#include <iostream>
#include <memory>

#include "gallery.h"

namespace {

constexpr int kUsageError = 2;

// The order of the list. Pages of other components come last.
const std::pair<QString, QStringList> kTopics[] = {
    {"Charts", {"TZEzave", "TPolChart", "TPlot3D", "TRot3D", "TGeoMap"}},
    {"Tables and inputs",
     {"TZAveZa", "TReportListView", "TMeter", "TNumIO", "TNumLab", "TColSel", "TGradFill"}},
    {"Analysis", {"TCurveFit", "TMatrix", "TFastFourier", "TKohonen", "TRLEncoder"}},
    {"Chemistry", {"TChemGraph", "TMolForm"}},
};

// These classes are not on the palette, and have no icon of their own.
const QMap<QString, QString> kBorrowedIcons = {{"TCurveFit", "TZEzave"}, {"TMatrix", "TZAveZa"}};

int Fail(const QString& message, int status = EXIT_FAILURE) {
    std::cerr << "gallery: " << message.toStdString() << '\n';
    return status;
}

QStringList PageNames() {
    QStringList names;
    for (const auto& [name, page] : gallery::Pages()) names.append(name);
    return names;
}

int Save(const QDir& folder, QStringList names) {
    if (names.isEmpty()) names = PageNames();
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

QString ComponentOf(const QString& page) {
    return page.section('-', 0, 0);
}

void AddTopic(QListWidget& list, const QString& title, const QStringList& pages) {
    if (pages.isEmpty()) return;
    auto* heading = new QListWidgetItem(title, &list);
    heading->setFlags(Qt::NoItemFlags);
    heading->setForeground(Qt::darkGray);
    QFont bold = list.font();
    bold.setBold(true);
    heading->setFont(bold);
    for (const QString& page : pages) {
        const QString pictured = kBorrowedIcons.value(ComponentOf(page), ComponentOf(page));
        list.addItem(new QListWidgetItem(orv::PaletteIcon(pictured.toStdString()), page));
    }
}

QListWidget* MakePageList() {
    auto* list = new QListWidget;
    list->setFixedWidth(210);
    list->setIconSize({20, 20});
    list->setStyleSheet(
        "QListWidget { border: none; outline: none; } QListWidget::item { padding: 2px 8px; }");

    QStringList unlisted = PageNames();
    for (const auto& [title, components] : kTopics) {
        QStringList pages;
        for (const QString& component : components) {
            for (const QString& page : PageNames()) {
                if (ComponentOf(page) == component && unlisted.removeOne(page)) pages.append(page);
            }
        }
        AddTopic(*list, title, pages);
    }
    AddTopic(*list, "More", unlisted);
    return list;
}

int Browse() {
    QWidget window;
    window.setWindowTitle("Orvelle gallery");

    QListWidget* list = MakePageList();
    auto* view = new QScrollArea;
    view->setFrameShape(QFrame::NoFrame);
    view->setWidgetResizable(true);
    QObject::connect(list, &QListWidget::currentTextChanged, view, [view](const QString& name) {
        // The former page may still be waiting for the user, as a chart's `MouseBox` does.
        if (QWidget* former = view->takeWidget()) former->deleteLater();
        view->setWidget(gallery::BuildPage(*gallery::Pages().at(name)));
    });
    list->setCurrentRow(1);  // the page below the first heading

    auto* layout = new QHBoxLayout(&window);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(list);
    layout->addWidget(view);
    window.resize(1240, 780);
    window.show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char** argv) {
    const bool saving = argc >= 3 && std::string_view(argv[1]) == "--save";
    if (argc > 1 && !saving) return Fail("usage: gallery [--save DIR [PAGE...]]", kUsageError);
    if (saving) qputenv("QT_QPA_PLATFORM", "offscreen");

    const QApplication application(argc, argv);
    // The controls have fixed light colours, so the window around them is light on every desktop.
    QApplication::setStyle("Fusion");
    QApplication::setPalette(QPalette(QColor(0xF0, 0xF0, 0xF0)));
    QApplication::setFont(QFont("Liberation Sans", 9));
    const QStringList arguments = QApplication::arguments();
    return saving ? Save(arguments[2], arguments.mid(3)) : Browse();
}
