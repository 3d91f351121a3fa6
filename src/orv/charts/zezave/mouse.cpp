// The Cartesian chart's answers to the mouse.
#include <orv/charts/zezave.h>
#include <orv/charts/zezave/cursors.h>

#include <algorithm>
#include <tuple>

namespace orv {

using namespace zezave;

void TZEzave::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    // Read before the base class handles the press, in case its handler changes the answer. A
    // press meant for the mouse box starts neither a drag nor a zoom window.
    const bool forBox = AwaitsMouseBox();
    BasicChart::MouseDown(button, shift, x, y);
    if (forBox || button != mbLeft) return;
    // The drag holds from the press on, so that the first move already carries the view along.
    drag_ = Drag{{x, y}, View(), NearestCrossHair(x, y), NearestTextLabel(x, y)};
    if (DrawsWindow(mouseAction_) && Geometry().Contains(x, y)) {
        zoomState_ = zsDrawWin;
        Band().Begin(Canvas(), {x, y});
    }
}

void TZEzave::FollowMouse(TShiftState shift, int x, int y) {
    const TPoint pointer{x, y};
    if (AwaitsMouseBox() || !shift.Contains(ssLeft)) {
        // A move without the left button ends the drag even if no MouseUp arrived.
        drag_.reset();
    } else if (drag_) {
        ContinueDrag(pointer);
    } else {
        // The button is down but no press began a drag, so one starts here from the present view.
        drag_ = Drag{pointer, View(), NearestCrossHair(x, y), NearestTextLabel(x, y)};
    }
    if (zoomState_ == zsDrawWin) {
        Band().StretchTo(Canvas(), WindowCorner(Band().FirstCorner(), pointer, Geometry(), isometric_));
    }
    Screen.SetCursor(Geometry().Contains(x, y) && !mouseCursorFixed_ ? CursorOf(mouseAction_) : crDefault);
}

void TZEzave::ContinueDrag(TPoint pointer) {
    // MouseUp passes the release position through here again; an unchanged position must not paint
    // and raise the event twice.
    if (pointer == drag_->last) return;
    drag_->last = pointer;
    if (mouseAction_ == maDragCrossH) return DragCrossHair(drag_->crossHair, pointer.X, pointer.Y);
    if (mouseAction_ == maDragLabel) return DragTextLabel(drag_->textLabel, pointer.X, pointer.Y);
    // A view drag pauses while the pointer is outside the plot area, whereas cross-hairs and
    // labels have already been moved above.
    if (!DragsView(mouseAction_) || !Geometry().Contains(pointer.X, pointer.Y)) return;
    // Nothing is pushed on the history here, since one drag makes many such moves. MouseUp stores
    // the outcome once.
    MoveView(mouseAction_ == maZoomDrag
                 ? DragZoomed(*drag_, pointer, map_, isometric_)
                 : Panned(*drag_, pointer, map_, PansX(mouseAction_), PansY(mouseAction_)),
             false, true);
}

void TZEzave::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    const bool forBox = AwaitsMouseBox();
    BasicChart::MouseUp(button, shift, x, y);
    if (forBox) return;
    if (drag_ && button == mbLeft) {
        ContinueDrag({x, y});
        // A click, or a drag that ends where it began, leaves the history as it is.
        if (DragsView(mouseAction_) && View() != drag_->start) ZoomStateOnStack();
    }
    drag_.reset();
    // A middle release leaves the zoom window open. A right one goes on, erases the band and then
    // returns without zooming.
    if (zoomState_ != zsDrawWin || button == mbMiddle) return;

    zoomState_ = zsNormal;
    Band().Erase(Canvas());
    if (button != mbLeft || !DrawsWindow(mouseAction_)) return;
    const bool keepDirection = mouseAction_ == maZoomWindPos;
    // The corners are read after Erase, which therefore has to keep them. Without a result the
    // view stays as it is.
    if (const auto view = WindowBounds(Band().FirstCorner(), Band().SecondCorner(), map_, keepDirection)) {
        MoveView(*view, true, false);
    }
}

void TZEzave::MoveView(const Bounds& view, bool push, bool confine) {
    ForceRange(view.lowX, view.lowY, view.highX, view.highY, push, confine);
    // Painting comes before the event, so that its handlers run with the new view already drawn.
    Paint();
    DoZoomPanEvent();
}

void TZEzave::MouseLeave() {
    BasicChart::MouseLeave();
    Screen.SetCursor(crDefault);
}

bool TZEzave::MouseBox(double& x1, double& y1, double& x2, double& y2) {
    zoomState_ = zsNormal;
    const auto corners = AwaitMouseBox();
    // The four outputs stay untouched when no box comes. Otherwise they are ordered: corners at x
    // 8 and 3 give x1 = 3 and x2 = 8.
    if (!corners) return false;
    const auto& [first, second] = *corners;
    std::tie(x1, x2) = std::minmax(first.x, second.x);
    std::tie(y1, y2) = std::minmax(first.y, second.y);
    return true;
}

}  // namespace orv
