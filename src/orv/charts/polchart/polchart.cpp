// The polar chart's settings and its mapping.
#include <orv/charts/common/labelformat.h>
#include <orv/charts/polchart.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <limits>

namespace orv {

using namespace polchart;

void polchart::Register() {
    RegisterComponents<TPolChart>(kPalettePage, "TPolChart", "orv/charts/polchart.h");
}

TPolChart::TPolChart(TOwner owner)
    : BasicChart(owner, {.blackWhiteGrid = true, .blackWhiteLabels = true, .wholeRectFrame = true}) {
    view_.pole = {Width() / 2, Height() / 2};
    TPolChart::AdjustScaling();
}

void TPolChart::SetRangeLow(double value) {
    SetBound(view_.rangeLow, value, view_.rangeHigh, 1);
}

void TPolChart::SetRangeHigh(double value) {
    SetBound(view_.rangeHigh, value, view_.rangeLow, -1);
}

void TPolChart::SetBound(double& bound, double value, double& partner, double partnerStep) {
    if (!std::isfinite(value)) return;
    if (partner == value) partner += partnerStep;
    // Beside a huge bound the step is lost in rounding.
    if (partner == value) partner = std::nextafter(value, partnerStep * HUGE_VAL);
    if (!std::isfinite(partner)) partner = std::nextafter(value, 0.0);
    Remap(bound, value);
}

void TPolChart::SetPoleCoordinate(int& coordinate, int value, int size) {
    if (value == coordinate) return;
    // A form may hold a pole that was panned further out, or set the size of the control later.
    const int reach = IsLoading() ? kFarPixelLimit / 2 : size;
    Remap(coordinate, std::clamp(value, -reach, 2 * reach));
}

void TPolChart::SetMagnify(double value) {
    if (std::isnan(value)) return;
    Remap(view_.magnification, std::clamp(value, kLeastMagnification, kGreatestMagnification));
}

void TPolChart::SetAngleOffset(double value) {
    if (std::isnan(value)) return;
    // A form in radians may hold an offset that was set in degrees.
    const double limit = IsLoading() ? 180 : view_.HalfTurn();
    Remap(view_.angleOffset, std::clamp(value, -limit, limit));
}

TpcRotationDir TPolChart::GetRotMode() const {
    return view_.clockwise ? rdClockwise : rdCounterCW;
}

void TPolChart::SetAngleRays(int value) {
    const auto distance = [value](int step) { return std::abs(static_cast<double>(value) - step); };
    Remap(grid_.rayStep, std::ranges::min(RayAngleSteps, {}, distance));
}

void TPolChart::SetDecPlcPhi(int value) {
    Store(grid_.angleDecimals, std::clamp(value, 0, 3));
}

void TPolChart::SetDecPlcRad(int value) {
    Store(grid_.radiusDecimals, std::clamp(value, -2, 12));
}

void TPolChart::PoleCircle(double rad) {
    Record(tkPoleCircle, rad, 0);
}

PixelArea TPolChart::PlotArea() const {
    return {0, 0, Width() - ShadowWidth(), Height() - ShadowWidth()};
}

void TPolChart::Resize() {
    AdjustScaling();
    BasicChart::Resize();
}

void TPolChart::AdjustScaling() {
    if (IsLoading()) return;
    const PixelArea area = PlotArea();
    map_ = PolarMap(view_, std::min(area.right, area.bottom));
}

void TPolChart::R2M(double rad, double phi, int& x, int& y) const {
    constexpr int kLimit = std::numeric_limits<int>::max();
    const PixelPos position = map_(rad, phi);
    x = RoundWithin(position.x, kLimit);
    y = RoundWithin(position.y, kLimit);
}

void TPolChart::M2R(int x, int y, double& rad, double& phi) const {
    const PolarPoint point = map_.PointAt({x, y});
    rad = point.rad;
    phi = point.phi;
}

void TPolChart::CentezEzave() {
    Canvas().SetFont(Font());
    const std::vector<std::string> labels = RadiusLabels(view_, DecPlaceRad());
    const PixelArea area = PlotArea();
    const int spare =
        area.right / 5 - std::max(Canvas().TextWidth(labels.front()), Canvas().TextWidth(labels.back()));
    view_.pole = {area.right / 2 - SideOf(grid_.radiusLabels) * spare / 2, area.bottom / 2};
    AdjustScaling();

    // That place suits a chart wider than high. In a narrower one it may take the far side of the grid, or
    // its scale, past the frame; where they fit, the pole moves no further than keeps them inside.
    constexpr int kInset = 1 + kLabelClearance;
    const GridReach reach = HorizontalReach(Canvas(), map_, grid_, Font());
    const int least = area.left + kInset + reach.left;
    const int most = area.right - kInset - reach.right;
    if (least <= most) view_.pole.X = std::clamp(view_.pole.X, least, most);
    AdjustScaling();
    ShowGraf();
}

}  // namespace orv
