/*
 * Blocks a caller of AwaitMouseBox while the user drags out a rectangle, and reports pointer
 * movement in data coordinates. The mouse handlers and the waiting call share one state:
 * msFirstCorner once armed, msRectDraw from the press on, then msFinished, or msNormal after a
 * right button or an abort. A selection has to end in one of those last two, because the wait
 * tests for nothing else.
 */
#include <orv/charts/common/customchart.h>
#include <orv/gui/application.h>

namespace orv {

void TCustomChart::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseDown(button, shift, x, y);
    if (*mouseBoxState_ != msFirstCorner) return;
    if (button == mbRight) return MouseBoxAbort();
    band_.Begin(Canvas(), {x, y});
    *mouseBoxState_ = msRectDraw;
}

void TCustomChart::MouseMove(TShiftState shift, int x, int y) {
    TGraphicControl::MouseMove(shift, x, y);
    TPoint pixel{x, y};
    if (*mouseBoxState_ == msRectDraw) {
        pixel = PlotArea().Nearest(x, y);
        band_.StretchTo(Canvas(), pixel);
    }
    FollowMouse(shift, pixel.X, pixel.Y);
    if (PlotArea().Contains(pixel.X, pixel.Y)) mousePos_ = ToData(pixel);
    Canvas().SetFont(Font());
    // The raw position goes out here, not the adjusted one, so a handler learns that the pointer
    // has left the plot area even while a box is drawn.
    WMMouseMoveInChart(shift, x, y);
}

void TCustomChart::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
    TGraphicControl::MouseUp(button, shift, x, y);
    if (*mouseBoxState_ != msRectDraw) return;
    band_.Erase(Canvas());
    mouseBoxEnd_ = {x, y};
    *mouseBoxState_ = button == mbRight ? msNormal : msFinished;
}

void TCustomChart::WMMouseMoveInChart(TShiftState shift, int x, int y) {
    const DataPoint point = ToData({x, y});
    MouseMoveInChart(PlotArea().Contains(x, y), shift, point.x, point.y);
}

void TCustomChart::MouseMoveInChart(bool inChart, TShiftState shift, double x, double y) {
    Fire(OnMouseMoveInChart, *this, inChart, shift, x, y);
}

void TCustomChart::DoZoomPanEvent() {
    Fire(OnZoomPan, *this);
}

auto TCustomChart::AwaitMouseBox() -> std::optional<std::array<DataPoint, 2>> {
    // This copy keeps the state alive if the chart is destroyed during the wait. Until the state
    // has been checked below, no member may be touched.
    const std::shared_ptr<MouseBoxStateType> state = mouseBoxState_;
    *state = msFirstCorner;
    Application.WaitUntil([&] { return *state == msFinished || *state == msNormal; });
    // The destructor sets msNormal, so a finished box means that the chart still exists.
    if (std::exchange(*state, msNormal) != msFinished) return std::nullopt;
    return std::array{ToData(band_.FirstCorner()), ToData(mouseBoxEnd_)};
}

bool TCustomChart::AwaitsMouseBox() const {
    return *mouseBoxState_ != msNormal;
}

void TCustomChart::MouseBoxAbort() {
    if (*mouseBoxState_ == msRectDraw) band_.Abandon();
    *mouseBoxState_ = msNormal;
}

}  // namespace orv
