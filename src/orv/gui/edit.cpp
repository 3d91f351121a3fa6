#include <orv/gui/application.h>
#include <orv/gui/edit.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/scopeguard.h>

#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QValidator>

#include <algorithm>

namespace orv {
namespace {

constexpr int kStartWidth = 121;

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

// A line field takes the first line of what is pasted into it, as a spreadsheet puts a line break behind even
// a single cell that it copies.
QString FirstLine(const QString& text) {
    return text.left(std::find_if(text.cbegin(), text.cend(), IsLineBreak) - text.cbegin());
}

// The same for the ways of pasting that the field does not see coming, such as its menu or a drop, where the
// text is mended after the paste. Typing brings no line break, and a text that the program sets is not
// examined.
class FirstLineOfPaste : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& text, int& caret) const override {
        const qsizetype lineBreak = FirstLine(text).size();
        if (lineBreak == text.size()) return Acceptable;
        // The caret stands behind the pasted text, in front of what followed the place of the paste.
        QString rest = text.mid(std::max<qsizetype>(caret, lineBreak));
        rest.removeIf(IsLineBreak);
        text = text.left(lineBreak) + rest;
        caret = static_cast<int>(lineBreak);
        return Acceptable;
    }
};

}  // namespace

class TCustomEdit::Line : public QLineEdit {
public:
    explicit Line(TCustomEdit& edit) : edit_(edit) { setValidator(new FirstLineOfPaste(this)); }

protected:
    // A paste by the keys is taken as if typed, so that Ctrl+Z takes it back; a text mended after the paste
    // could not be.
    void keyPressEvent(QKeyEvent* event) override {
        if (!event->matches(QKeySequence::Paste) || isReadOnly()) return QLineEdit::keyPressEvent(event);
        insert(FirstLine(QGuiApplication::clipboard()->text()));
        event->accept();
    }

    // Qt selects and deselects by the reason of a change of focus, so it is told one that does neither.
    void focusInEvent(QFocusEvent* event) override {
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QLineEdit::focusInEvent(edit_.AutoSelect() ? event : &plain);
    }

    void focusOutEvent(QFocusEvent* event) override {
        QFocusEvent passing(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QLineEdit::focusOutEvent(edit_.HideSelection() ? event : &passing);
    }

    void changeEvent(QEvent* event) override {
        QLineEdit::changeEvent(event);
        if (event->type() == QEvent::PaletteChange && edit_.ParentColor()) edit_.BoxChanged();
    }

    void paintEvent(QPaintEvent* event) override {
        QLineEdit::paintEvent(event);
        if (edit_.BorderStyle() == bsNone || hasFrame()) return;
        QPainter painter(this);
        painter.setPen(ToQColor(clWindowFrame));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    TCustomEdit& edit_;
};

TCustomEdit::TCustomEdit(TOwner owner) : TBoxControl(owner), line_(new Line(*this)) {
    Embed(line_);
    SetBounds(0, 0, kStartWidth, line_->sizeHint().height());
    TCustomEdit::BoxChanged();
    // The field's own texts are put in with its signals blocked, so every change that arrives here is one
    // that the user made.
    connect(line_, &QLineEdit::textChanged, this, [this] {
        detail::Guarded([this] {
            const ScopedValue edited(editedByUser_, true);
            Change();
        });
    });
}

TCustomEdit::~TCustomEdit() {
    // Now, while it can still ask the control what to do as it loses the focus.
    OnExit = nullptr;
    line_->disconnect(this);
    delete line_;
}

std::string TCustomEdit::Text() const {
    return FromQString(line_->text());
}

void TCustomEdit::SetText(std::string_view text) {
    if (ToQString(text) == line_->text()) return;
    const ScopedValue edited(editedByUser_, false);
    ReplaceText(text);
    SetCaretPos(0);
    Change();
}

void TCustomEdit::ReplaceText(std::string_view text) {
    const QString shown = ToQString(text);
    if (shown == line_->text()) return;  // and the user can still undo
    const QSignalBlocker quiet(line_);
    const int caret = CaretPos();
    line_->setText(shown);
    SetCaretPos(caret);
}

int TCustomEdit::CaretPos() const {
    return line_->cursorPosition();
}

void TCustomEdit::SetCaretPos(int position) {
    line_->setCursorPosition(std::clamp<qsizetype>(position, 0, line_->text().size()));
}

void TCustomEdit::SetAutoSize(bool autoSize) {
    // A form sets the height, then the font, and only then says that the one is not to follow the other.
    if (!autoSize && IsLoading() && Height() == fittedHeight_) SetHeight(givenHeight_);
    autoSize_ = autoSize;
    FitHeight();
}

void TCustomEdit::Change() {
    Fire(OnChange, *this);
}

void TCustomEdit::BoxChanged() {
    QPalette colors = line_->palette();
    colors.setColor(QPalette::Base, ToQColor(Color()));
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        colors.setColor(group, QPalette::Text, ToQColor(Font().Color()));
    }
    UseSelectionColors(colors);
    line_->setPalette(colors);
    line_->setFrame(BorderStyle() == bsSingle && Ctl3D());
    line_->update();
}

void TCustomEdit::FontChanged() {
    TBoxControl::FontChanged();
    BoxChanged();
    FitHeight();
}

void TCustomEdit::FitHeight() {
    if (!autoSize_ || IsLoading()) return;
    if (Height() != fittedHeight_) givenHeight_ = Height();
    fittedHeight_ = line_->sizeHint().height();
    SetHeight(fittedHeight_);
}

}  // namespace orv
