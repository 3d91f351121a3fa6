#include <orv/charts/plot3d.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {
namespace {

constexpr int kFewestTicks = 2;
constexpr int kMostTicks = 20;
constexpr int kMostDecimals = 12;

void SetBoundsApart(plot3d::Axis& axis, double low, double high) {
    const double margin = low == high ? 0.5 : 0;
    axis.low = low - margin;
    axis.high = high + margin;
}

// The distance between the lowest and the highest finite height; 0 if there is none.
long double SpanOf(const TMatrix& grid) {
    double lowest = std::numeric_limits<double>::infinity();
    double highest = -lowest;
    for (const double height : grid.Cells()) {
        if (!std::isfinite(height)) continue;
        lowest = std::min(lowest, height);
        highest = std::max(highest, height);
    }
    return lowest < highest ? static_cast<long double>(highest) - lowest : 0;
}

}  // namespace

TPlot3D::TPlot3D(TOwner owner) : TCustomPlot3D(owner, {650, 500}, /*centreSlack=*/1) {
    box_.faceHigh = PackRGB(0xEE, 0xEE, 0xFE);
    grid_.OnChange = [this](TObject&) { GridMatChanged(); };
}

void TPlot3D::Clear() {
    grid_.Fill(0);
    Repaint();
}

void TPlot3D::SetRange(double xLow, double xHigh, double yLow, double yHigh, double zLow, double zHigh) {
    SetBoundsApart(axes_[p3skX], xLow, xHigh);
    SetBoundsApart(axes_[p3skY], yLow, yHigh);
    SetBoundsApart(axes_[p3skZ], zLow, zHigh);
    Repaint();
}

void TPlot3D::SetLow(TP3ScaleKind kind, double low) {
    Store(axes_[kind].low, low == axes_[kind].high && !IsLoading() ? low - 1 : low);
}

void TPlot3D::SetHigh(TP3ScaleKind kind, double high) {
    Store(axes_[kind].high, high == axes_[kind].low && !IsLoading() ? high + 1 : high);
}

void TPlot3D::SetColorScaleLow(double height) {
    if (height < style_.colors.high || IsLoading()) Store(style_.colors.low, height);
}

void TPlot3D::SetColorScaleHigh(double height) {
    if (height > style_.colors.low || IsLoading()) Store(style_.colors.high, height);
}

void TPlot3D::Loaded() {
    // Only a form that was edited by hand has bounds that do not fit together.
    for (plot3d::Axis& axis : axes_) {
        if (axis.high == axis.low) axis.high += 1;
    }
    if (plot3d::ColorScale& colors = style_.colors; !(colors.low < colors.high)) {
        colors.low = plot3d::ColorScale{}.low;
        colors.high = plot3d::ColorScale{}.high;
    }
    TCustomPlot3D::Loaded();
}

void TPlot3D::SetMinTicks(TP3ScaleKind kind, int count) {
    Change(axes_[kind].minTicks, std::clamp(count, kFewestTicks, kMostTicks));
}

void TPlot3D::SetDecimals(TP3ScaleKind kind, int decimals) {
    Store(axes_[kind].decimals, std::clamp(decimals, plot3d::kAutoDecimals, kMostDecimals));
}

void TPlot3D::SetViewAngles(double angleX, double angleZ) {
    if (angleX == view_.tilt && angleZ == view_.turn) return;
    if (std::isfinite(angleX)) view_.tilt = plot3d::WrapAngle(angleX);
    if (std::isfinite(angleZ)) view_.turn = plot3d::WrapAngle(angleZ);
    Repaint();
}

void TPlot3D::SetMagnify(double magnification) {
    if (std::isnan(magnification)) return;
    Store(view_.magnification,
          std::clamp(magnification, plot3d::kMinMagnification, plot3d::kMaxMagnification));
}

void TPlot3D::AutoScale() {
    const double side = std::max(grid_.NrOfColumns(), grid_.NrOfRows());
    const long double span = SpanOf(grid_);
    Store(view_.stretch, {side / grid_.NrOfColumns(), side / grid_.NrOfRows(),
                          span > 0 ? static_cast<double>(side / span) : 1});
}

void TPlot3D::Reset() {
    centre_ = {Width() / 2, Height() / 2};
    Store(view_, {.tilt = 66, .turn = 135});
}

void plot3d::Register() {
    RegisterComponents<TPlot3D>(kPalettePage, "TPlot3D", "orv/charts/plot3d.h");
}

}  // namespace orv
