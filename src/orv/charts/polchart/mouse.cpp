// The polar chart's answers to the mouse.
#include <orv/charts/polchart.h>

#include <QPointer>

#include <utility>

namespace orv {

using namespace polchart;

void TPolChart::FollowMouse(TShiftState shift, int x, int y) {
    if (mouseAction_ == maNone || !shift.Contains(ssLeft)) {
        drag_.reset();
    } else if (!drag_) {
        drag_ = Drag{{x, y}, view_.pole, view_.magnification, NearestCrossHair(x, y), NearestTextLabel(x, y)};
    } else if (mouseAction_ == maDragCrossH) {
        DragCrossHair(drag_->crossHair, x, y);
    } else if (mouseAction_ == maDragLabel) {
        DragTextLabel(drag_->textLabel, x, y);
    } else if (PlotArea().Contains(x, y)) {
        DragView(TPoint{x, y} - drag_->from);
    }
}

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
