/*
 * Turns mouse movement into changes of the view and into reports of the grid node under the
 * pointer. A drag writes view_ from the state kept in dragView_, then notifies and repaints.
 * Hovering reads the projected surface that painting leaves in surface_.
 */
#include <orv/charts/plot3d.h>

#include <algorithm>
#include <cmath>

namespace orv {

using namespace plot3d;

namespace {

// The squared distance in pixels within which a node is picked, at a magnification of 1.
constexpr double kSquaredPickReach = 300;

// A drag over the full height covers half the range of magnifications.
constexpr double kZoomPerHeight = (kMaxMagnification - kMinMagnification) / 2;

// With 500 pixels per turn, 50 pixels from 350 degrees reach 386, which wraps to 26.
double Turned(double start, int pixels, int pixelsPerTurn) {
    return WrapAngle(start + pixels * cube::kFullTurn / pixelsPerTurn);
}

}  // namespace

// Angles and magnification are worked out from dragView_, not from the current view_, so repeated
// calls do not add up.
void TPlot3D::DragView(TShiftState shift, TPoint back) {
    const MouseActMode action = mouseAction_;
    const bool left = shift.Contains(ssLeft);
    const bool turnsAndTilts = action == maRotate || action == maRotAndZoom;

    if (left && (turnsAndTilts || action == maRotXOnly || action == maRotZOnly)) {
        if (action != maRotXOnly) view_.turn = Turned(dragView_.turn, back.X, Width());
        if (action != maRotZOnly) {
            view_.tilt = Turned(dragView_.tilt, turnsAndTilts ? back.Y : -back.Y, Height());
        }
        MouseActionMove(shift);
    }
    // With both buttons down, maRotAndZoom runs this branch as well as the one above, and so
    // notifies twice.
    if ((left && action == maZoom) || (shift.Contains(ssRight) && action == maRotAndZoom)) {
        view_.magnification = std::clamp(dragView_.magnification + kZoomPerHeight * back.Y / Height(),
                                         kMinMagnification, kMaxMagnification);
        MouseActionMove(shift);
    }
    if (left && action == maPan) {
        Pan(back);
        MouseActionMove(shift);
    }
}

void TPlot3D::MouseActionMove(TShiftState shift) {
    Fire(OnMouseAction, *this, centre_.X, centre_.Y, view_.tilt, view_.turn, view_.magnification, shift);
    Repaint();
}

void TPlot3D::MouseMove(TShiftState shift, int x, int y) {
    TCustomPlot3D::MouseMove(shift, x, y);
    if (OnMouseMoveOverPlot) MouseMoveOverPlot(shift, {x, y});
}

void TPlot3D::MouseMoveOverPlot(TShiftState shift, TPoint mouse) {
    // Before the first painting there is no surface to search.
    if (!surface_) ProjectGrid();
    // The reach is squared: 300 is about 17 pixels, and magnification 2 makes it 600, about 24.
    const auto picked = surface_->Pick(mouse, std::rint(kSquaredPickReach * view_.magnification));
    const GridIndex node = picked.value_or(GridIndex{});
    Fire(OnMouseMoveOverPlot, *this, picked.has_value(), shift, node.column, node.row);
}

}  // namespace orv
