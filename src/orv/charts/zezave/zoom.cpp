// The Cartesian chart's ranges, its zoom history and its mapping.
#include <orv/charts/common/listqueries.h>
#include <orv/charts/zezave.h>

#include <cmath>

namespace orv {

using namespace zezave;

namespace {

Confinement::Reaction ReactionOf(const AxisBounds& axis, bool panned) {
    using enum Confinement::Reaction;
    if (!panned) return Cut;
    return axis.Logarithmic() ? KeepRatio : KeepSpan;
}

}  // namespace

void TZEzave::AdjustScaling() {
    if (IsLoading()) return;
    labelReach_ = LabelReach();
    map_ = PlotMap(Geometry(), x_.bounds.Range(), y_.bounds.Range());
}

void TZEzave::R2M(double x, double y, int& pixelX, int& pixelY) const {
    pixelX = map_.x.ToPixel(x);
    pixelY = map_.y.ToPixel(y);
}

void TZEzave::M2R(int pixelX, int pixelY, double& x, double& y) const {
    x = map_.x.ToWorld(pixelX);
    y = map_.y.ToWorld(pixelY);
}

void TZEzave::Rescale() {
    AdjustScaling();
    StyleChanged(*this);
}

// ---- One setting at a time. A form's values are checked together, in `Loaded`.

void TZEzave::SetBound(Axis& axis, long double AxisRange::*bound, long double value) {
    const bool high = bound == &AxisRange::high;
    if (IsLoading()) {
        axis.bounds.Unchecked().*bound = value;
    } else if (&axis == &y_ && high) {
        TakeHighY(value);
    } else if (high ? axis.bounds.SetHigh(value) : axis.bounds.SetLow(value)) {
        KeepIsometric(true, &axis == &y_);
        ZoomStateOnStack();
    }
    Rescale();
}

// Of all bounds, only this one makes an isometric chart move `RangeLoY`.
void TZEzave::TakeHighY(long double value, bool push) {
    if (!y_.bounds.SetHigh(value)) return;
    if (isometric_) {
        const long double span = std::abs(IsoSpanY(x_.bounds.Span(), Geometry()));
        y_.bounds.Force(RangeHiY() - std::copysign(span, RangeHiY() - RangeLoY()), RangeHiY());
    }
    if (push) ZoomStateOnStack();
}

long double TZEzave::IsometricSpanY(long double spanX, long double direction) const {
    // Where the least span is more than equal units allow, the range keeps the least span: a high bound any
    // closer would push the low bound away, and each resize would move the range once more. Equal units
    // say how long the range is, not which way it runs: a mirrored Y axis stays mirrored, whatever X does.
    const long double span = std::abs(IsoSpanY(spanX, Geometry()));
    const long double least = y_.bounds.LeastSpan(RangeLoY(), RangeHiY());
    return std::copysign(std::max(span, least), direction);
}

void TZEzave::KeepIsometric(bool push, bool fromLow) {
    if (!isometric_ || IsLoading()) return;
    // The labels of the new range may need another plot area, and so other proportions; a few rounds
    // find a range whose labels leave it the plot area that it was computed for.
    constexpr int kRounds = 4;
    const Bounds before = View();
    for (int round = 0; round < kRounds; ++round) {
        const long double span = IsometricSpanY(x_.bounds.Span(), RangeHiY() - RangeLoY());
        if (fromLow || y_.bounds.Logarithmic()) {
            TakeHighY(RangeLoY() + span, false);
        } else {
            // About the middle, so that what the range showed stays in view however the plot area changes.
            const long double middle = (RangeLoY() + RangeHiY()) / 2;
            y_.bounds.Force(middle - span / 2, middle + span / 2);
        }
        const TRect reach = LabelReach();
        if (reach == labelReach_) break;
        labelReach_ = reach;
    }
    if (push && !(View() == before)) ZoomStateOnStack();
}

void TZEzave::SetIsoMetric(bool value) {
    isometric_ = value;
    if (!value) return;
    KeepIsometric();
    ZoomStateOnStack();
    Rescale();
}

void TZEzave::SetMinRange(Axis& axis, double value) {
    if (!axis.bounds.SetMinSpan(value) || IsLoading() || !axis.bounds.Widen()) return;
    KeepIsometric();
    ZoomStateOnStack();
    Rescale();
}

void TZEzave::SetLogScale(Axis& axis, bool value) {
    if (IsLoading()) {
        axis.bounds.Unchecked().logarithmic = value;
    } else {
        axis.bounds.SetLogarithmic(value && axis.scale.labelType != ftDateTime);
    }
    Rescale();
}

// ---- All four bounds

void TZEzave::ForceRange(long double lowX, long double lowY, long double highX, long double highY, bool push,
                         bool confine) {
    Bounds view{lowX, lowY, highX, highY};
    if (confine) {
        // A drag that reaches what an axis can show stops there, as at the host's limits.
        const Confinement::Reaction reactionX = ReactionOf(x_.bounds, PansX(mouseAction_));
        const Confinement::Reaction reactionY = ReactionOf(y_.bounds, PansY(mouseAction_));
        view = confinement_.Apply(view, reactionX, reactionY);
        view = Confinement::Showable(x_.bounds.Range(), y_.bounds.Range()).Apply(view, reactionX, reactionY);
    }
    const bool storedX = x_.bounds.Force(view.lowX, view.highX);
    const bool storedY = y_.bounds.Force(view.lowY, view.highY);
    if (push && (storedX || storedY)) ZoomStateOnStack();
    AdjustScaling();
}

void TZEzave::SetRange(long double lowX, long double lowY, long double highX, long double highY) {
    const AxisRange x = lowX == highX ? x_.bounds.Around(lowX) : AxisRange{lowX, highX};
    AxisRange y = lowY == highY ? y_.bounds.Around(lowY) : AxisRange{lowY, highY};
    if (isometric_ && !y_.bounds.Logarithmic()) {
        const long double middle = (y.low + y.high) / 2;
        const long double span = IsometricSpanY(x.high - x.low, y.high - y.low);
        y.low = middle - span / 2;
        y.high = middle + span / 2;
    } else if (isometric_) {
        y.high = y.low + IsoSpanY(x.high - x.low, Geometry());
    }
    ForceRange(x.low, y.low, x.high, y.high, true, false);
    StyleChanged(*this);
}

void TZEzave::AutoRange(double margin) {
    const Extents extents = LLCalcExtents(GetFirstItemLL(), margin, LogScaleX(), LogScaleY());
    SetRange(extents.minX, extents.minY, extents.maxX, extents.maxY);
}

void TZEzave::ConfineZoomRange(double lowX, double lowY, double highX, double highY) {
    confinement_ = Confinement({lowX, lowY, highX, highY});
}

// ---- History

void TZEzave::ZoomStateOnStack() {
    if (!IsLoading()) history_.Push(View());
}

void TZEzave::ClearZoomHistory() {
    history_ = {};
    ZoomStateOnStack();
}

void TZEzave::ZoomHistory(int steps) {
    const std::optional<Bounds> view = history_.Recall(steps);
    if (!view) return;
    ForceRange(view->lowX, view->lowY, view->highX, view->highY, false, false);
    Paint();
}

TRectDouble TZEzave::GetZoomStackEntry(int steps) const {
    const Bounds view = history_.Recall(steps).value_or(Bounds{});
    return {.left = static_cast<double>(view.lowX),
            .top = static_cast<double>(view.highY),
            .right = static_cast<double>(view.highX),
            .bottom = static_cast<double>(view.lowY)};
}

}  // namespace orv
