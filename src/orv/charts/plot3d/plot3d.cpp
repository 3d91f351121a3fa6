#include <orv/charts/plot3d.h>
#include <orv/gui/bitmap.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <cmath>
#include <utility>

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

// The room that AutoScale leaves beside the box for the frame, a pixel to spare, and the ticks with the gap
// before a label; the widest label, or the height of one, comes on top.
constexpr int kRim = 14;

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
    const double columnSteps = std::max(grid_.NrOfColumns() - 1, 1);
    const double rowSteps = std::max(grid_.NrOfRows() - 1, 1);
    const double longerSide = std::max(columnSteps, rowSteps);

    // Heights that reach beyond the range are pressed down until box and surface together are as high as the
    // box alone; the box is pressed down with them, so that its scale still reads them right.
    const auto [bottom, top] = plot3d::ZExtentOf(grid_, RangeZLow(), RangeZHigh());
    const auto upright = static_cast<double>(std::min<long double>(1, plot3d::kCubeEdge / (top - bottom)));
    const cube::Triple stretch{columnSteps / longerSide, rowSteps / longerSide, upright};
    const double shrink =
        ShrinkToFit(stretch, static_cast<double>(bottom * upright), static_cast<double>(top * upright));
    Store(view_.stretch, {stretch[0] * shrink, stretch[1] * shrink, stretch[2] * shrink});
}

double TPlot3D::ShrinkToFit(const cube::Triple& stretch, double bottom, double top) const {
    plot3d::View view = view_;
    view.stretch = {stretch[0], stretch[1], 1};
    const plot3d::Projection projection(view, centre_);
    TBitmap scratch(1, 1);
    const plot3d::LabelExtent labels = plot3d::LabelExtentOf(scratch.Canvas(), axes_);

    // The least of the shrinks that each corner allows on each side, with the labels or, in a control too
    // small for them, without.
    const auto shrinkWithin = [&](int rimX, int rimY) {
        const double room[] = {1.0 * centre_.X - rimX, Width() - 1.0 - rimX - centre_.X,
                               1.0 * centre_.Y - rimY, Height() - 1.0 - rimY - centre_.Y};
        double shrink = 1;
        for (int corner = 0; corner < cube::kCorners; ++corner) {
            cube::Triple point = cube::CornerAt(corner, plot3d::kCubeEdge / 2);
            point[2] = corner & cube::kZSide ? top : bottom;
            const PixelPos offset = projection.OffsetOf(point);
            if (offset.x != 0) shrink = std::min(shrink, room[offset.x < 0 ? 0 : 1] / std::abs(offset.x));
            if (offset.y != 0) shrink = std::min(shrink, room[offset.y < 0 ? 2 : 3] / std::abs(offset.y));
        }
        return shrink;
    };
    constexpr int kFrame = 3;
    for (const auto& [rimX, rimY] :
         {std::pair{kRim + labels.width, kRim + labels.height}, {kFrame, kFrame}}) {
        if (const double shrink = shrinkWithin(rimX, rimY); shrink > 0) return shrink;
    }
    // The centre lies too near the edge, or outside: no box fits about it.
    return 1;
}

void TPlot3D::Reset() {
    centre_ = {Width() / 2, Height() / 2};
    Store(view_, {.tilt = 66, .turn = 135});
}

void plot3d::Register() {
    RegisterComponents<TPlot3D>(kPalettePage, "TPlot3D", "orv/charts/plot3d.h");
}

}  // namespace orv
