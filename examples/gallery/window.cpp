#include <orv/gui/resources.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>

#include "gallery.h"

namespace gallery {
namespace {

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

}  // namespace

void UseTheGalleryLook() {
    // The controls have fixed light colours, so the window around them is light on every desktop.
    QApplication::setStyle("Fusion");
    QApplication::setPalette(QPalette(QColor(0xF0, 0xF0, 0xF0)));
    QApplication::setFont(QFont("Liberation Sans", 9));
}

QStringList PageNames() {
    QStringList names;
    for (const auto& [name, page] : Pages()) names.append(name);
    return names;
}

Window::Window() : list_(MakePageList()), view_(new QScrollArea) {
    setWindowTitle("Orvelle gallery");
    view_->setFrameShape(QFrame::NoFrame);
    view_->setWidgetResizable(true);
    QObject::connect(list_, &QListWidget::currentTextChanged, view_, [this](const QString& name) {
        // The former page may still be waiting for the user, as a chart's `MouseBox` does.
        if (QWidget* former = view_->takeWidget()) former->deleteLater();
        view_->setWidget(BuildPage(*Pages().at(name)));
    });
    list_->setCurrentRow(1);  // the page below the first heading

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(list_);
    layout->addWidget(view_);
    resize(1240, 780);
}

void Window::ShowPage(const QString& name) {
    const QList<QListWidgetItem*> items = list_->findItems(name, Qt::MatchExactly);
    if (!items.isEmpty()) list_->setCurrentItem(items.front());
}

QWidget* Window::CurrentPage() const {
    return view_->widget();
}

}  // namespace gallery
