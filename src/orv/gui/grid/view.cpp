/*
 * Keeps the grid as an off-screen picture and passes on to it what happens to the widget.
 * Invalidating only marks the picture as stale and asks for an update; the next paint event has
 * the grid redraw it and then copies it to the viewport. The layout sets the scroll bars, and
 * their own movements come back to the grid as scrolling. One line edit serves all cells in turn:
 * the keyboard focus stays with the view, which hands keys, focus changes and input method events
 * on to it while `editing_` is set.
 */
#include <orv/gui/application.h>
#include <orv/gui/control/inputrouter.h>
#include <orv/gui/grid.h>
#include <orv/gui/grid/view.h>
#include <orv/gui/qtconvert.h>

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QValidator>
#include <QWheelEvent>

namespace orv::detail {
namespace {

constexpr int kAutoScrollMilliseconds = 50;

// Keeps the text of the editor within a number of bytes of UTF-8. What has just been put in front of the
// caret gives way first, as with a line edit's own limit, so that a long paste is cut rather than refused.
class Utf8Limit : public QValidator {
public:
    Utf8Limit(QObject* parent, qsizetype bytes) : QValidator(parent), bytes_(bytes) {}

    // With a limit of 4 bytes, an "é" typed behind "abc" makes 5, an excess of 1. Cutting the "é"
    // takes off 2 bytes and leaves "abc".
    State validate(QString& input, int& pos) const override {
        qsizetype excess = input.toUtf8().size() - bytes_;
        const auto cut = [&](qsizetype end) {
            qsizetype start = end - 1;
            // Both halves of a surrogate pair go together, since one half alone is no character.
            if (start > 0 && input[start].isLowSurrogate() && input[start - 1].isHighSurrogate()) --start;
            excess -= QStringView(input).mid(start, end - start).toUtf8().size();
            input.remove(start, end - start);
            return start;
        };
        while (excess > 0 && pos > 0) pos = static_cast<int>(cut(pos));
        while (excess > 0) cut(input.size());
        // The text has been cut to fit by now, so the line edit takes it instead of refusing the
        // input.
        return Acceptable;
    }

private:
    qsizetype bytes_;
};

// The buttons of the mouse work on the text alone; only its wheel reaches the grid below.
class CellEdit : public QLineEdit {
public:
    explicit CellEdit(GridView& view) : QLineEdit(view.viewport()) {
        setFrame(false);
        setFocusProxy(&view);
        setAttribute(Qt::WA_NoMousePropagation);
        hide();
    }

private:
    // The editor lets no mouse event through to its parent, so the wheel is sent there as a new
    // event, with its position converted to that of the viewport.
    void wheelEvent(QWheelEvent* event) override {
        QWheelEvent onGrid(mapToParent(event->position()), event->globalPosition(), event->pixelDelta(),
                           event->angleDelta(), event->buttons(), event->modifiers(), event->phase(),
                           event->inverted());
        QApplication::sendEvent(parentWidget(), &onGrid);
    }
};

// The bars count in lines. With 10 lines, 1 fixed, and 7 as the first line that shows the end, the
// range is 1 to 7 and a page is 3.
void ShowAxis(QScrollBar& bar, const GridAxis& axis) {
    const int lastFirst = axis.LastFirst();
    // The grid may be scrolled further than needed to show the last line. The range then grows, or
    // the bar could not stand at that position.
    bar.setRange(axis.Fixed(), std::max(lastFirst, axis.First()));
    bar.setPageStep(axis.Count() - lastFirst);
    if (bar.value() != axis.First()) bar.setValue(axis.First());
}

}  // namespace

GridView::GridView(TCustomGrid& grid) : grid_(grid), editor_(new CellEdit(*this)) {
    // Qt no longer clears the background, so `paintEvent` has to cover the whole viewport itself.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // A text that the limit has cut no longer counts as modified by the line edit itself.
    connect(editor_, &QLineEdit::textEdited, this, [this] { edited_ = true; });
}

QSize GridView::ClientSize() const {
    // Until the view is visible its viewport may not have been laid out, so the room inside the
    // frame is used, and never less than 0.
    return isVisible() ? viewport()->size() : contentsRect().size().expandedTo({0, 0});
}

TCanvas& GridView::Canvas() {
    const QSize size = ClientSize();
    if (size != QSize(picture_.Width(), picture_.Height())) picture_.SetSize(size.width(), size.height());
    return picture_.Canvas();
}

void GridView::Invalidate() {
    // Further calls before the next painting add nothing, as an update has been asked for already.
    if (!std::exchange(invalid_, true)) viewport()->update();
}

void GridView::ShowPicture() {
    // Within a paint event the picture is copied right afterwards, and another update would only
    // cause one more event.
    if (!painting_) viewport()->update();
}

void GridView::ShowPosition(const GridAxis& columns, const GridAxis& rows) {
    // Setting a bar calls `scrollContentsBy`. Without the flag the grid would scroll to a position
    // made up of one new value and one old one.
    const ScopedValue showing(showingPosition_, true);
    ShowAxis(*horizontalScrollBar(), columns);
    ShowAxis(*verticalScrollBar(), rows);
}

void GridView::SetAutoScroll(bool on) {
    if (!on) {
        // A running timer is not started anew, because frequent mouse moves would keep putting off
        // its next tick.
        autoScroll_.stop();
    } else if (!autoScroll_.isActive()) {
        autoScroll_.start(kAutoScrollMilliseconds, this);
    }
}

void GridView::OpenEditor(const std::string& text, const std::string& mask, bool secret) {
    QPalette colors = editor_->palette();
    colors.setColor(QPalette::Base, ToQColor(grid_.Color()));
    colors.setColor(QPalette::Text, ToQColor(grid_.Font().Color()));
    UseSelectionColors(colors);
    editor_->setPalette(colors);
    editor_->setEchoMode(secret ? QLineEdit::Password : QLineEdit::Normal);
    editor_->setInputMask(ToQString(mask));
    // A line edit does not delete the validator that is replaced, so they would pile up with each
    // opening.
    delete editor_->validator();
    editor_->setValidator(editLimit_ > 0 ? new Utf8Limit(editor_, editLimit_) : nullptr);
    editor_->setText(ToQString(text));
    editor_->show();
    editing_ = true;
    // Reset after `setText`, so that only what the user does from here on counts as an entry.
    edited_ = false;
    setAttribute(Qt::WA_InputMethodEnabled);
    // The real focus stays with the view. The editor is told that it has it, which makes its caret
    // appear.
    QFocusEvent startCaret(QEvent::FocusIn);
    editor_->event(&startCaret);
    // The first character typed thus replaces the old text.
    editor_->selectAll();
}

void GridView::PlaceEditor(const TRect& cell) {
    // Inside the frame of the focus.
    editor_->setGeometry(cell.Left + 1, cell.Top + 1, std::max(cell.Width() - 1, 0),
                         std::max(cell.Height() - 1, 0));
}

std::optional<std::string> GridView::CloseEditor() {
    // The flag falls before anything else, so a second call returns nothing.
    if (!std::exchange(editing_, false)) return std::nullopt;
    std::optional<std::string> typed;
    // The text must be read before the editor is emptied below. An untouched one yields nothing,
    // so the cell is not written.
    if (edited_ || editor_->isModified()) typed = FromQString(editor_->text());
    QFocusEvent stopCaret(QEvent::FocusOut);
    editor_->event(&stopCaret);
    editor_->hide();
    editor_->setText({});
    setAttribute(Qt::WA_InputMethodEnabled, false);
    return typed;
}

// Home and End stay with the editor; Up, Down and the page keys go to the grid. Left and Right
// leave the cell only from the edge: in "abc", a plain Right with the caret at 3 moves on, but at
// 2 it moves the caret.
bool GridView::EditorWants(int key, TShiftState shift) const {
    if (!editing_) return false;
    if (key != vkLeft && key != vkRight) return key == vkHome || key == vkEnd;
    const qsizetype edge = key == vkLeft ? 0 : editor_->displayText().size();
    return !shift.Empty() || editor_->hasSelectedText() || editor_->cursorPosition() != edge;
}

bool GridView::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut: Invalidate(); [[fallthrough]];
        // This lets the editor claim its editing keys before they can act as shortcuts.
        case QEvent::ShortcutOverride:
        case QEvent::InputMethod:
            if (editing_) editor_->event(event);
            break;
        case QEvent::EnabledChange: Invalidate(); break;
        default: break;
    }
    return QAbstractScrollArea::event(event);
}

void GridView::paintEvent(QPaintEvent*) {
    const ScopedValue painting(painting_, true);
    Guarded([this] {
        // The mark is cleared before painting, so that a change made by a drawing handler leads to
        // another round.
        if (std::exchange(invalid_, false)) grid_.Paint();
    });
    const QImage shown = ImageView(picture_);
    QPainter painter(viewport());
    // While painting is held the picture does not grow with the grid.
    for (const QRect& bare : QRegion(viewport()->rect()) - shown.rect()) {
        painter.fillRect(bare, ToQColor(grid_.Color()));
    }
    painter.drawImage(0, 0, shown);
}

// The viewport also changes size when a scroll bar comes or goes, without the grid itself being
// resized.
void GridView::resizeEvent(QResizeEvent*) {
    Guarded([this] { grid_.LayoutChanged(); });
}

// From now on `ClientSize` reads the viewport, which may differ from the estimate used while
// hidden.
void GridView::showEvent(QShowEvent*) {
    Guarded([this] { grid_.LayoutChanged(); });
}

void GridView::wheelEvent(QWheelEvent* event) {
    bool handled = false;
    if (const int turn = event->angleDelta().y(); turn != 0) {
        const QPoint at = event->position().toPoint();
        Guarded([&] {
            Fire(turn > 0 ? grid_.OnMouseWheelUp : grid_.OnMouseWheelDown, grid_,
                 ShiftState(event->modifiers(), event->buttons()), TPoint{at.x(), at.y()}, handled);
        });
    }
    // Qt turns an unhandled wheel into scroll bar movement, which arrives in `scrollContentsBy`. A
    // purely horizontal turn fires no event and goes straight there.
    if (!handled) QAbstractScrollArea::wheelEvent(event);
}

void GridView::timerEvent(QTimerEvent* event) {
    if (event->timerId() != autoScroll_.timerId()) return QAbstractScrollArea::timerEvent(event);
    // The pointer may be at rest, so the grid uses the last position that it stored.
    Guarded([this] { grid_.DragSelection(); });
}

// The grid has already acted on the key. What is left goes to the editor or else to the window.
void GridView::keyPressEvent(QKeyEvent* event) {
    if (editing_) {
        editor_->event(event);
    } else {
        // Qt numbers Home, End, the arrows and the page keys in one run. Accepting them keeps them
        // from moving on to the parent.
        event->setAccepted(event->key() >= Qt::Key_Home && event->key() <= Qt::Key_PageDown);
    }
}

void GridView::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void GridView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
}

// A menu that the press has opened must not be covered by that of a parent.
void GridView::contextMenuEvent(QContextMenuEvent* event) {
    event->setAccepted(QApplication::activePopupWidget() != nullptr);
}

void GridView::scrollContentsBy(int, int) {
    // The bars are being set from the grid's own position, so there is nothing to report back.
    if (showingPosition_) return;
    Guarded([this] { grid_.ScrollTo({horizontalScrollBar()->value(), verticalScrollBar()->value()}); });
}

QVariant GridView::inputMethodQuery(Qt::InputMethodQuery query) const {
    if (!editing_) return QAbstractScrollArea::inputMethodQuery(query);
    if (query == Qt::ImHints) return static_cast<int>(editor_->inputMethodHints());
    const QVariant answer = editor_->inputMethodQuery(query);
    // The editor answers in its own coordinates. A caret at 5 in an editor that stands at 100 is
    // reported at 105, so that input method windows open beside it.
    return query == Qt::ImCursorRectangle ? answer.toRect().translated(editor_->pos()) : answer;
}

}  // namespace orv::detail
