/*
 * Ties Qt's widget events and properties to the methods and events of `TControl`. `event` passes
 * what arrives to `Dispatch`, which hands sizes and parents to the placement, the end of form
 * loading to the loader and input to the router, and lets `QWidget` handle what is left. The font
 * is kept twice, in `font_` and in the widget; `TakeWidgetFont` and `GiveWidgetFont` copy it in
 * opposite directions, and `syncingFont_` stops the copying from going in circles.
 */
#include <orv/gui/application.h>
#include <orv/gui/control.h>
#include <orv/gui/control/inputrouter.h>
#include <orv/gui/control/placement.h>
#include <orv/gui/qtconvert.h>
#include <orv/runtime/scopeguard.h>

#include <QAbstractScrollArea>
#include <QEvent>

#include <algorithm>

namespace orv {
namespace {

// The default font, modified by what has been set on the widget and on its parents. The desktop's
// own font takes no part, so a control looks the same everywhere.
QFont EffectiveFont(const QWidget& widget) {
    const QWidget* parent = widget.isWindow() ? nullptr : widget.parentWidget();
    return widget.font().resolve(parent ? EffectiveFont(*parent) : ToQFont(TFont()));
}

}  // namespace

TControl::TControl(TOwner owner)
    : QWidget(owner.widget_),
      TComponent(owner.component_),
      loader_(std::make_unique<detail::FormLoader>(*this)),
      placement_(std::make_unique<detail::Placement>(*this)),
      input_(std::make_unique<detail::InputRouter>(*this)) {
    setMouseTracking(true);
    // Before `OnChange` is set, so that the first font does not call the virtual `FontChanged`
    // from the constructor.
    TakeWidgetFont();
    font_.OnChange = [this](TObject&) {
        GiveWidgetFont();
        FontChanged();
    };
}

TControl::~TControl() {
    // Now, while the members stand: a child that goes sends its parent an event.
    while (!Components().empty()) delete Components().back();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    // Negative positions are allowed, but a negative size becomes 0.
    const auto limited = [](int value, int least) { return std::clamp(value, least, QWIDGETSIZE_MAX); };
    placement_->Apply({limited(left, -QWIDGETSIZE_MAX), limited(top, -QWIDGETSIZE_MAX), limited(width, 0),
                       limited(height, 0)});
}

QSize TControl::sizeHint() const {
    return placement_->Preferred();
}

QSize TControl::minimumSizeHint() const {
    return inner_ ? inner_->minimumSizeHint().boundedTo(sizeHint()) : QWidget::minimumSizeHint();
}

TAlign TControl::Align() const {
    return placement_->Align();
}

void TControl::SetAlign(TAlign align) {
    placement_->SetAlign(align);
}

TAnchors TControl::Anchors() const {
    return placement_->Anchors();
}

void TControl::SetAnchors(TAnchors anchors) {
    placement_->SetAnchors(anchors);
}

TSizeConstraints TControl::Constraints() const {
    // A maximum of 0 stands for no limit, which Qt writes as `QWIDGETSIZE_MAX`; `SetConstraints`
    // translates the other way, so 0 is read back as 0.
    const auto limit = [](int most) { return most == QWIDGETSIZE_MAX ? 0 : most; };
    return {minimumWidth(), minimumHeight(), limit(maximumWidth()), limit(maximumHeight())};
}

void TControl::SetConstraints(const TSizeConstraints& constraints) {
    const auto least = [](int limit) { return std::clamp(limit, 0, QWIDGETSIZE_MAX); };
    const auto most = [&](int limit) { return limit > 0 ? least(limit) : QWIDGETSIZE_MAX; };
    setMinimumSize(least(constraints.MinWidth), least(constraints.MinHeight));
    setMaximumSize(most(constraints.MaxWidth), most(constraints.MaxHeight));
    placement_->Resized();
}

bool TControl::Visible() const {
    if (IsDesigning()) return visibleAtRunTime_;
    // A new widget counts as hidden to Qt until it is first shown, so only one that was hidden by
    // an explicit call is reported invisible.
    return !(isHidden() && testAttribute(Qt::WA_WState_ExplicitShowHide));
}

void TControl::SetVisible(bool visible) {
    // A widget added to a parent that is already on the screen waits for a call of its own.
    const bool waiting = !IsLoading() && isHidden() && parentWidget() && parentWidget()->isVisible();
    if (IsDesigning()) {
        visibleAtRunTime_ = visible;
    } else if (visible != Visible() || waiting) {
        setVisible(visible);
    }
}

void TControl::SetFont(const TFont& font) {
    font_.Assign(font);
}

void TControl::SetParentFont(bool parentFont) {
    if (parentFont == ParentFont()) return;
    // An empty `QFont` clears `WA_SetFont`, which is what `ParentFont` reads; setting the present
    // font instead pins it against later changes of the parent's.
    setFont(parentFont ? QFont() : ToQFont(font_));
    TakeWidgetFont();
}

void TControl::TakeWidgetFont() {
    const QFont effective = EffectiveFont(*this);
    if (syncingFont_ || effective == ToQFont(font_)) return;
    const ScopedValue syncing(syncingFont_, true);
    // This runs `OnChange`, and so `GiveWidgetFont`, which with the flag set only passes the font
    // to the inner widget and leaves `ParentFont` as it was. A `QFont` has no colour, so the old
    // one is kept.
    font_.Assign(FromQFont(effective, font_.Color()));
}

void TControl::GiveWidgetFont() {
    const QFont font = ToQFont(font_);
    if (inner_) inner_->setFont(font);
    // Both sides carry the same colour, so changing only the colour does not set the widget's font
    // and does not clear `ParentFont`.
    if (syncingFont_ || FromQFont(EffectiveFont(*this), font_.Color()) == font_) return;
    const ScopedValue syncing(syncingFont_, true);
    setFont(font);
}

std::string TControl::Hint() const {
    return FromQString(toolTip());
}

void TControl::SetHint(std::string_view hint) {
    setToolTip(ToQString(hint));
}

bool TControl::ShowHint() const {
    if (!parentShowHint_) return showHint_;
    const auto* parent = qobject_cast<const TControl*>(parentWidget());
    return !parent || parent->ShowHint();
}

void TControl::SetShowHint(bool showHint) {
    if (showHint == ShowHint()) return;
    showHint_ = showHint;
    parentShowHint_ = false;
}

void TControl::SetParentShowHint(bool parentShowHint) {
    // Read before the flag changes, so a control that stops following its parent keeps the setting
    // it had at that moment.
    showHint_ = ShowHint();
    parentShowHint_ = parentShowHint;
}

QMenu* TControl::PopupMenu() const {
    return popupMenu_;
}

void TControl::SetPopupMenu(QMenu* menu) {
    popupMenu_ = menu;
}

void TControl::Invalidate() {
    update();
}

void TControl::Refresh() {
    Invalidate();
    repaint();
}

void TControl::Click() {
    Fire(OnClick, *this);
}

void TControl::DblClick() {
    Fire(OnDblClick, *this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    Fire(OnMouseDown, *this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
    Fire(OnMouseMove, *this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    Fire(OnMouseUp, *this, button, shift, x, y);
}

void TControl::KeyDown(int& key, TShiftState shift) {
    Fire(OnKeyDown, *this, key, shift);
}

void TControl::KeyPress(char32_t& key) {
    Fire(OnKeyPress, *this, key);
}

void TControl::KeyUp(int& key, TShiftState shift) {
    Fire(OnKeyUp, *this, key, shift);
}

void TControl::DoEnter() {
    Fire(OnEnter, *this);
}

void TControl::DoExit() {
    Fire(OnExit, *this);
}

void TControl::Resize() {
    // First, so that a handler of `OnResize` finds the inner widget at its new size.
    if (inner_) inner_->setGeometry(rect());
    Fire(OnResize, *this);
}

void TControl::FontChanged() {
    Invalidate();
}

void TControl::Embed(QWidget* inner) {
    inner_ = inner;
    inner->setParent(this);
    inner->setGeometry(rect());
    inner->setFont(ToQFont(font_));
    setSizePolicy(inner->sizePolicy());
    setFocusPolicy(inner->focusPolicy());
    setFocusProxy(inner);

    // A scroll area receives its mouse events on the viewport, but its keys on itself.
    const auto* area = qobject_cast<QAbstractScrollArea*>(inner);
    input_->Watch(*inner, area ? *area->viewport() : *inner);
}

bool TControl::event(QEvent* event) {
    // Stays true if a handler throws: the event then counts as handled.
    bool handled = true;
    detail::Guarded([&] { handled = Dispatch(*event) || QWidget::event(event); });
    return handled;
}

bool TControl::Dispatch(QEvent& event) {
    switch (event.type()) {
        case QEvent::Resize: placement_->Resized(); return false;
        case QEvent::ShowToParent:
            Invalidate();  // a control need not paint while it is invisible
            [[fallthrough]];
        case QEvent::HideToParent:
            if (Align() != alNone) placement_->Realign();
            return false;
        case QEvent::ParentChange:
            placement_->WatchParent();
            TakeWidgetFont();
            return false;
        case QEvent::FontChange: TakeWidgetFont(); return false;
        // Qt sends this after construction and before the first showing, which makes it the sign
        // that the form stands.
        case QEvent::Polish: loader_->Finish(); return false;
        case QEvent::Leave: MouseLeave(); return false;
        case QEvent::ToolTip: return !ShowHint();
        // With an inner widget the input comes through `Watch` in `Embed`, not from the control's
        // own events.
        default: return !inner_ && input_->Route(*this, event);
    }
}

}  // namespace orv
