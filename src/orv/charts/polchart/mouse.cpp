// The polar chart's answers to the mouse.
#include <orv/charts/polchart.h>

#include <QPointer>

#include <utility>

namespace orv {

using namespace polchart;

void TPolChart::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TCustomChart::MouseDown(button, shift, x, y);
    // The drag holds from the press on, so that the first move already carries the view along.
    drag_.reset();
    if (button == mbLeft && mouseAction_ != maNone) BeginDrag({x, y});
}

// A move with the left button held but no drag on record, as when the action was switched on after
// the press, starts one at the pointer, so the view doesn't jump.
void TPolChart::FollowMouse(TShiftState shift, int x, int y) {
    if (mouseAction_ == maNone || !shift.Contains(ssLeft)) {
        drag_.reset();
    } else if (!drag_) {
        BeginDrag({x, y});
    } else {
        ContinueDrag({x, y});
    }
}

void TPolChart::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    // The release may lie at a pixel that no move reported. If it doesn't, ContinueDrag returns at
    // once.
    if (drag_ && button == mbLeft && mouseAction_ != maNone) ContinueDrag({x, y});
    drag_.reset();
    TCustomChart::MouseUp(button, shift, x, y);
}

void TPolChart::BeginDrag(TPoint pointer) {
    // Cross-hair and label are chosen once, at the start, so a drag that passes near another one
    // keeps hold of the first.
    drag_ = Drag{pointer,
                 view_.pole,
                 view_.magnification,
                 NearestCrossHair(pointer.X, pointer.Y),
                 NearestTextLabel(pointer.X, pointer.Y),
                 pointer};
}

void TPolChart::ContinueDrag(TPoint pointer) {
    if (pointer == drag_->last) return;
    drag_->last = pointer;
    if (mouseAction_ == maDragCrossH) {
        DragCrossHair(drag_->crossHair, pointer.X, pointer.Y);
    } else if (mouseAction_ == maDragLabel) {
        DragTextLabel(drag_->textLabel, pointer.X, pointer.Y);
    } else if (PlotArea().Contains(pointer.X, pointer.Y)) {
        DragView(pointer - drag_->from);
    }
}

// Works from the values at the start of the drag, not from the last move, so rounding can't add
// up. In a chart 200 high, 50 pixels up turn a magnification of 0.8 into 0.8 + 50 / 200 = 1.05.
void TPolChart::DragView(TPoint moved) {
    if (mouseAction_ == maPan || mouseAction_ == maPanHoriz) view_.pole.X = drag_->pole.X + moved.X;
    if (mouseAction_ == maPan || mouseAction_ == maPanVert) view_.pole.Y = drag_->pole.Y + moved.Y;
    if (mouseAction_ == maZoomDrag) {
        const double magnification = drag_->magnification - moved.Y / std::max<double>(Height(), 1);
        view_.magnification = std::clamp(magnification, kLeastMagnification, kGreatestMagnification);
    }
    Paint();
    DoZoomPanEvent();
}

bool TPolChart::MouseBox(double& rad1, double& phi1, double& rad2, double& phi2) {
    const QPointer<QWidget> alive(this);
    const TpcMouseActMode action = std::exchange(mouseAction_, maNone);
    const auto corners = AwaitMouseBox();
    // The chart may be destroyed during the wait, so its member is restored only if it still
    // exists.
    if (alive) mouseAction_ = action;
    if (!corners) return false;
    const auto& [first, second] = *corners;
    rad1 = first.x;
    phi1 = first.y;
    rad2 = second.x;
    phi2 = second.y;
    return true;
}

}  // namespace orv
