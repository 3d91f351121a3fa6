/*
 * Works out the bounds of a control when the program, Qt or the parent changes them. Bounds that
 * the program sets go through `Apply`, which also records the preferred size and a new base for
 * the anchors. Changes from outside go through `Impose`, which sets `imposed_` around the
 * control's `SetBounds` to keep both records as they are. A filter on the parent leads to
 * `Realign` for aligned controls and to `FollowAnchors` for the rest.
 */
#include <orv/gui/application.h>
#include <orv/gui/control.h>
#include <orv/gui/control/placement.h>
#include <orv/runtime/scopeguard.h>

#include <QEvent>

#include <algorithm>
#include <set>
#include <utility>

namespace orv::detail {
namespace {

struct Span {
    int start;
    int length;
};

// One direction of anchoring. A control anchored at neither end keeps its place about the middle.
Span Anchored(Span span, int growth, bool atStart, bool atEnd) {
    // With a growth of 40, a span anchored at both ends gets 40 longer, one anchored at the end
    // alone moves by 40, and one anchored at neither moves by 20.
    if (atStart) return {span.start, span.length + (atEnd ? growth : 0)};
    return {span.start + (atEnd ? growth : growth / 2), span.length};
}

// Controls are placed edge by edge, and at each edge the outermost first.
std::pair<TAlign, int> PlacingOrder(const TControl* control) {
    // The far edges are negated so that the outermost sorts first: of two bottom controls ending
    // at 100 and 70, the keys are -100 and -70.
    switch (control->Align()) {
        case alTop: return {alTop, control->Top()};
        case alBottom: return {alBottom, -control->Top() - control->Height()};
        case alLeft: return {alLeft, control->Left()};
        case alRight: return {alRight, -control->Left() - control->Width()};
        default: return {control->Align(), 0};
    }
}

// Cuts the place of a control off the free space.
QRect TakePlace(QRect& space, TAlign align, QSize size) {
    // `QRect::bottom` is the last row inside, hence the ones. In a space of rows 0 to 99, a top
    // control 20 high takes 0 to 19, and a bottom one 30 high then takes 70 to 99, leaving 20 to
    // 69. `alClient` takes the rest without cutting it.
    QRect place = space;
    switch (align) {
        case alTop:
            place.setHeight(size.height());
            space.setTop(place.bottom() + 1);
            break;
        case alBottom:
            place.setTop(space.bottom() + 1 - size.height());
            space.setBottom(place.top() - 1);
            break;
        case alLeft:
            place.setWidth(size.width());
            space.setLeft(place.right() + 1);
            break;
        case alRight:
            place.setLeft(space.right() + 1 - size.width());
            space.setRight(place.left() - 1);
            break;
        default: break;
    }
    return place;
}

}  // namespace

void Placement::SetAlign(TAlign align) {
    if (align == align_) return;
    align_ = align;
    WatchParent();
}

void Placement::SetAnchors(TAnchors anchors) {
    if (anchors == anchors_) return;
    anchors_ = anchors;
    WatchParent();
}

void Placement::Apply(QRect bounds) {
    bounds.setSize(AllowedSize(bounds.size()));
    // `announced_` is set before the widget is resized, so that `Resized` finds nothing new in a
    // change made here.
    const bool resized = std::exchange(announced_, bounds.size()) != bounds.size();
    // Has to come before the resize, because `Prefer` compares with the size that the control
    // still has.
    if (!imposed_) Prefer(bounds.size());

    // Moving a window, even to where it is, would keep the window manager from placing it.
    if (bounds.topLeft() == control_.geometry().topLeft()) {
        control_.resize(bounds.size());
    } else {
        control_.setGeometry(bounds);
    }
    if (!imposed_) {
        DropAnchors();
        if (align_ != alNone) Realign();
    }
    if (resized) {
        control_.Invalidate();
        control_.Resize();
    }
}

QSize Placement::AllowedSize(QSize size) const {
    if (size != announced_ && control_.OnCanResize) {
        bool resize = true;
        Fire(control_.OnCanResize, control_, size.rwidth(), size.rheight(), resize);
        if (!resize) size = announced_;
    }
    // The limits come after the handler, so it cannot exceed them, and the minimum wins over a
    // smaller maximum.
    return size.boundedTo(control_.maximumSize()).expandedTo(control_.minimumSize());
}

void Placement::Prefer(QSize size) {
    // `SetHeight` passes on the width that a layout gave, which is no wish of the program.
    QSize preferred = preferred_;
    // If a layout stretched a control from 121 to 300, setting its height to 40 arrives here as
    // 300 by 40. The width equals the present one, so 121 stays preferred and only the height
    // changes.
    if (size.width() != control_.width() || !preferred_.isValid()) preferred.setWidth(size.width());
    if (size.height() != control_.height() || !preferred_.isValid()) preferred.setHeight(size.height());
    if (std::exchange(preferred_, preferred) != preferred) control_.updateGeometry();
}

void Placement::Resized() {
    if (control_.size() == announced_) return;
    Impose(control_.geometry());
    if (align_ != alNone) Realign();
}

void Placement::Impose(const QRect& bounds) {
    const ScopedValue imposing(imposed_, true);
    control_.SetBounds(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

void Placement::WatchParent() {
    if (watched_) watched_->removeEventFilter(this);
    // A control anchored left and top stays put when the parent grows, so it needs no filter.
    const bool follows = align_ != alNone || anchors_ != TAnchors{akLeft, akTop};
    watched_ = follows ? control_.parentWidget() : nullptr;
    if (watched_) watched_->installEventFilter(this);
    DropAnchors();
    // Runs even when the control has just become `alNone`, so that its aligned siblings take up
    // the space it gave back.
    Realign();
}

bool Placement::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::Resize && FreeParent()) {
        Guarded([this] { align_ == alNone ? FollowAnchors() : Realign(); });
    } else if (event->type() == QEvent::ChildRemoved && align_ != alNone) {
        // Later, since the whole form may be going.
        const auto closeTheGap = [this] { Guarded([this] { Realign(); }); };
        // The call is bound to this object and lapses if the object is destroyed first.
        QMetaObject::invokeMethod(this, closeTheGap, Qt::QueuedConnection);
    }
    return false;
}

QWidget* Placement::FreeParent() const {
    QWidget* parent = control_.parentWidget();
    return parent && !parent->layout() && !control_.isWindow() ? parent : nullptr;
}

void Placement::Realign() {
    // Placing a control comes back here, for the same parent and for the control's own children.
    static std::set<const QWidget*> arranging;
    const QWidget* parent = FreeParent();
    // A nested call for a parent already being arranged ends here, while one for another parent
    // goes ahead.
    if (!parent || !arranging.insert(parent).second) return;
    const ScopeGuard done([parent] { arranging.erase(parent); });

    auto controls = parent->findChildren<TControl*>(Qt::FindDirectChildrenOnly);
    controls.removeIf([](const TControl* c) { return c->Align() == alNone || !c->Visible(); });
    // The order of `TAlign` decides first: top and bottom take the full width, left and right the
    // height between them, and `alClient` what remains. Equal keys keep the order of the children.
    std::ranges::stable_sort(controls, {}, PlacingOrder);
    QRect space = parent->contentsRect();
    for (TControl* control : controls) {
        control->placement_->Impose(TakePlace(space, control->Align(), control->size()));
    }
}

void Placement::DropAnchors() {
    // A parent that nobody has sized yet has a default size, to which distances mean nothing.
    const QWidget* parent = control_.parentWidget();
    anchored_ = placed_ = control_.geometry();
    anchoredIn_ = placedIn_ = parent && parent->testAttribute(Qt::WA_Resized) ? parent->size() : QSize();
}

void Placement::FollowAnchors() {
    const QSize parentSize = control_.parentWidget()->size();
    if (control_.geometry() != placed_) {  // moved through Qt since
        anchored_ = control_.geometry();
        anchoredIn_ = placedIn_;
    }
    if (!anchoredIn_.isValid()) anchoredIn_ = parentSize;

    // Growth counts from the base and not from the last step, or halves would be lost: ten steps
    // of one pixel would each move a centred control by 1 / 2 = 0, but together they move it by 5.
    const QSize growth = parentSize - anchoredIn_;
    const Span x = Anchored({anchored_.x(), anchored_.width()}, growth.width(), anchors_.Contains(akLeft),
                            anchors_.Contains(akRight));
    const Span y = Anchored({anchored_.y(), anchored_.height()}, growth.height(), anchors_.Contains(akTop),
                            anchors_.Contains(akBottom));
    Impose({x.start, y.start, x.length, y.length});
    // Read back, since constraints or a handler may have changed what was asked for.
    placed_ = control_.geometry();
    placedIn_ = parentSize;
}

}  // namespace orv::detail
