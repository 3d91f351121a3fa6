/*
 * Lays a Qt text field over a surface widget and offers typed characters to the owner's handler
 * before the field gets them. The constructor picks the kind of field, Open places, fills and
 * focuses it, and Close hides it again. Whether it is open is read from the widget itself, also by
 * the key filter once the handler has run.
 */
#include <orv/gui/application.h>
#include <orv/gui/overlayedit.h>
#include <orv/gui/qtconvert.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <algorithm>

namespace orv {
namespace {

template <class Widget>
class Field : public Widget {
public:
    Field(QWidget& surface, TOverlayEdit& owner) : Widget(&surface), owner_(owner) {
        this->setAttribute(Qt::WA_NoMousePropagation);
        this->hide();
    }

private:
    void keyPressEvent(QKeyEvent* event) override {
        bool taken = false;
        if (!event->text().isEmpty()) {
            char32_t key = event->text().toStdU32String().front();
            detail::Guarded([&] { Fire(owner_.OnKeyPress, owner_, key); });
            // The handler may also have closed the field, and a hidden field must not take the
            // character either.
            taken = key == 0 || !owner_.IsOpen();
        }
        if (!taken) Widget::keyPressEvent(event);
        // The base class may ignore a key it has no use for, and Qt would then offer it to the
        // surface.
        event->accept();
    }

    // The field is left with Enter or Escape; Tab would leave it open and deaf.
    bool focusNextPrevChild(bool) override { return true; }

    TOverlayEdit& owner_;
};

}  // namespace

TOverlayEdit::TOverlayEdit(QWidget& surface, Kind kind) {
    if (kind == SingleLine) {
        field_ = std::make_unique<Field<QLineEdit>>(surface, *this);
    } else {
        field_ = std::make_unique<Field<QPlainTextEdit>>(surface, *this);
    }
    QPalette colors = field_->palette();
    UseSelectionColors(colors);
    field_->setPalette(colors);
}

TOverlayEdit::~TOverlayEdit() = default;

void TOverlayEdit::SetColors(TColor background, TColor text) {
    QPalette colors = field_->palette();
    colors.setColor(QPalette::Base, ToQColor(background));
    colors.setColor(QPalette::Text, ToQColor(text));
    UseSelectionColors(colors);
    field_->setPalette(colors);
}

void TOverlayEdit::Open(const TRect& bounds, std::string_view text) {
    const QSize room = field_->parentWidget()->size();
    // Negative sizes become 0 and large ones are cut to the surface, so the upper limits of the
    // clamps cannot fall below 0. On a surface 200 wide, a field 80 wide asked for at 150 moves to
    // 120.
    const QSize size = QSize(bounds.Width(), bounds.Height()).expandedTo({0, 0}).boundedTo(room);
    field_->setGeometry({QPoint(std::clamp(bounds.Left, 0, room.width() - size.width()),
                                std::clamp(bounds.Top, 0, room.height() - size.height())),
                         size});
    if (auto* line = qobject_cast<QLineEdit*>(field_.get())) {
        line->setText(ToQString(text));
        line->selectAll();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field_.get())) {
        memo->setPlainText(ToQString(text));
        memo->moveCursor(QTextCursor::End);
    }
    field_->show();
    SetFocus();
}

void TOverlayEdit::Close() {
    // Moved by hand, because Field switches off the tab chain that Qt would follow on hiding a
    // focused widget. Focus that is already elsewhere stays there.
    if (field_->window()->focusWidget() == field_.get()) field_->parentWidget()->setFocus();
    field_->hide();
}

bool TOverlayEdit::IsOpen() const {
    // Unlike isVisible, this also counts a field opened on a surface that is not on the screen
    // yet.
    return !field_->isHidden();
}

void TOverlayEdit::SetFocus() {
    field_->setFocus();
}

std::string TOverlayEdit::Text() const {
    if (const auto* line = qobject_cast<QLineEdit*>(field_.get())) return FromQString(line->text());
    return FromQString(static_cast<const QPlainTextEdit&>(*field_).toPlainText());
}

}  // namespace orv
