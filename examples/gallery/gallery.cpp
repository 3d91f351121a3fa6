/*
 * Keeps a registry that a Page enters from its constructor, and builds the widget of a page on
 * request: heading, summary, and a Sheet that the page's own function fills. The Sheet places
 * exhibits by a running row and column, and shares out spare height once it is full. Readout and
 * AddButton serve pages that need a line of results or tools.
 */
#include "gallery.h"

#include <orv/gui/application.h>

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace gallery {
namespace {

constexpr int kMargin = 24;
constexpr int kGap = 16;
constexpr QColor kInk(0x1B, 0x2A, 0x3A);
constexpr QColor kFaintInk(0x55, 0x62, 0x70);

// The map is made on the first call. Pages are constructed before main, in an order that is not
// fixed between source files, so a plain global might not exist yet when the first one registers.
std::map<QString, const Page*>& Registry() {
    static std::map<QString, const Page*> pages;
    return pages;
}

QLabel* Label(const QString& text, int pixels, QColor color, bool bold = false) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
    return label;
}

}  // namespace

Sheet::Sheet() : grid_(new QGridLayout(this)) {
    grid_->setContentsMargins({});
    grid_->setSpacing(kGap);
}

void Sheet::Add(QWidget* exhibit, const QString& caption, int columns) {
    auto* cell = new QVBoxLayout;
    cell->setSpacing(4);
    // The stretch of 1 gives spare height to the exhibit first; the stretch item at the end has 0
    // and gets what the exhibit cannot take.
    cell->addWidget(exhibit, 1);
    if (!caption.isEmpty()) cell->addWidget(Label(caption, 12, kFaintInk), 0, Qt::AlignHCenter);
    cell->addStretch();  // keeps the caption close to an exhibit that cannot grow
    grid_->addLayout(cell, row_, column_, 1, columns);
    column_ += columns;
}

void Sheet::NextRow() {
    ++row_;
    column_ = 0;
}

void Sheet::KeepProportions() {
    for (int i = 0; i < grid_->count(); ++i) {
        int row = 0;
        int unused = 0;
        grid_->getItemPosition(i, &row, &unused, &unused, &unused);
        // A row's factor becomes the tallest size hint among its cells: hints of 180 and 250 give
        // 250, whatever order they come in.
        grid_->setRowStretch(row, std::max(grid_->rowStretch(row), grid_->itemAt(i)->sizeHint().height()));
    }
}

Readout::Readout(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // Ignored makes the layout disregard the width of the text, so a longer result cannot widen
    // the page.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void Readout::Show(const QString& before, const QString& shortened, const QString& after) {
    before_ = before;
    shortened_ = shortened;
    after_ = after;
    Fit();
}

void Readout::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Fit();
}

void Readout::Fit() {
    const QFontMetrics metrics(font());
    // A label 300 wide whose outer texts take 120 leaves 180 for the middle one. When the outer
    // texts alone are too wide, the room is 0 rather than negative.
    const int room = std::max(contentsRect().width() - metrics.horizontalAdvance(before_ + after_), 0);
    setText(before_ + metrics.elidedText(shortened_, Qt::ElideRight, room) + after_);
}

void AddButton(QHBoxLayout& row, const QString& text, std::function<void()> action) {
    auto* button = new QPushButton(text);
    row.addWidget(button);
    // The handler keeps its own copy of the action. Exceptions are caught here because they must
    // not pass through Qt's event loop.
    QObject::connect(button, &QPushButton::clicked, button, [action] {
        try {
            action();
        } catch (...) {
            orv::Application.ShowException(std::current_exception());
        }
    });
}

Page::Page(const char* name, const char* summary, void (*build)(Sheet&))
    : name(name), summary(summary), build(build) {
    // Only the address is stored, so a Page has to live as long as the registry is used. A second
    // page of the same name would replace the first.
    Registry()[name] = this;
}

const std::map<QString, const Page*>& Pages() {
    return Registry();
}

QWidget* BuildPage(const Page& page) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(kMargin, kMargin - 4, kMargin, kMargin - 4);
    layout->setSpacing(4);
    // A page named "TMeter-needles" would be headed "TMeter: needles"; the name itself stays the
    // key.
    layout->addWidget(Label(QString(page.name).replace('-', ": "), 22, kInk, true));
    layout->addWidget(Label(page.summary, 13, kFaintInk));
    layout->addSpacing(kGap - 4);

    auto* sheet = new Sheet;
    layout->addWidget(sheet, 1);
    page.build(*sheet);
    // Has to follow the build function, since it reads the cells that are in the grid by then.
    sheet->KeepProportions();
    return widget;
}

}  // namespace gallery
