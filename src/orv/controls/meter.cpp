#include <orv/controls/meter.h>
#include <orv/controls/meter/painter.h>
#include <orv/runtime/registry.h>

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr int kStartWidth = 297;
constexpr int kStartHeight = 209;
constexpr int kMinTicks = 2;
constexpr int kMaxTicks = 21;
constexpr int kMaxDecimals = 4;
constexpr double kStartValue = 0;
constexpr double kStartThresholdLow = 0;
constexpr double kStartThresholdHigh = 1;

// Puts `pushed` 1 beyond `end` in `direction`, or where 1 is lost in rounding on the next double beyond; where
// no finite double lies beyond, `end` gives way instead, so that the range is never empty.
void PushApart(double& end, double& pushed, double direction) {
    const double beyond = end + direction;
    pushed = beyond != end ? beyond : std::nextafter(end, direction * HUGE_VAL);
    if (std::isfinite(pushed)) return;
    pushed = end;
    end = std::nextafter(end, -direction * HUGE_VAL);
}

}  // namespace

TMeter::TMeter(TOwner owner) : TGraphicControl(owner), fontCaption_(Font()) {
    SetBounds(0, 0, kStartWidth, kStartHeight);
    needleSec_.SetVisible(false);
    needle_.OnChange = needleSec_.OnChange = fontCaption_.OnChange = [this](TObject&) { StyleChanged(); };
}

// True if the value is new and is to take effect now, which it is not while a form is being read.
bool TMeter::TakeValue(double& field, double value) {
    if (std::isnan(value) || value == field) return false;
    field = value;
    return !IsLoading();
}

// Not `std::clamp`: a form may hold the ends in the wrong order.
double TMeter::Limited(double value) const {
    return value > max_ ? max_ : std::max(value, min_);
}

// Needle and lamp must show also if the handler raises an exception, or waits in a message box.
void TMeter::Report(const TNotifyEvent& event) {
    Invalidate();
    Fire(event, *this);
}

void TMeter::MoveNeedle(double& shown, double value, const TNeedleLayout& needle) {
    if (!TakeValue(shown, value)) return;
    shown = Limited(value);
    lamps_ = {};
    if (needle.Visible()) {
        lamps_ = LampsOf(shown);
        Report(lamps_.high ? OnOverFlow : lamps_.low ? OnUnderFlow : OnNormalRange);
    }
    Paint();
}

meter::Lamps TMeter::LampsOf(double value) const {
    const bool high = value >= thresholdHigh_;
    return {.low = !high && value <= thresholdLow_, .high = high};
}

void TMeter::SetMinValue(double value) {
    if (std::isinf(value) || !TakeValue(min_, value)) return;
    if (max_ <= min_) PushApart(min_, max_, 1);
    for (double* other : {&value_, &thresholdLow_, &thresholdHigh_}) *other = std::max(*other, min_);
    Paint();
}

void TMeter::SetMaxValue(double value) {
    if (std::isinf(value) || !TakeValue(max_, value)) return;
    if (min_ >= max_) PushApart(max_, min_, -1);
    for (double* other : {&value_, &thresholdLow_, &thresholdHigh_}) *other = std::min(*other, max_);
    Paint();
}

void TMeter::SetLowThreshold(double value) {
    if (!TakeValue(thresholdLow_, value)) return;
    thresholdLow_ = Limited(value);
    thresholdHigh_ = std::max(thresholdHigh_, thresholdLow_);
    lamps_.low = value_ <= thresholdLow_;
    if (lamps_.low) Report(OnUnderFlow);
    Paint();
}

void TMeter::SetHighThreshold(double value) {
    if (!TakeValue(thresholdHigh_, value)) return;
    thresholdHigh_ = Limited(value);
    thresholdLow_ = std::min(thresholdLow_, thresholdHigh_);
    lamps_.high = value_ >= thresholdHigh_;
    if (lamps_.high) Report(OnOverFlow);
    Paint();
}

void TMeter::SetNrTicks(int count) {
    Change(nrTicks_, std::clamp(count, kMinTicks, kMaxTicks));
}

void TMeter::SetDecPlaces(int count) {
    Change(decPlaces_, std::clamp(count, 0, kMaxDecimals));
}

void TMeter::SetUnitLabel(std::string_view caption) {
    Store(caption_, caption);
}

void TMeter::SetScaleBkVis(bool visible) {
    Store(scaleBkVisible_, visible);
}

void TMeter::SetScaleBkWidth(double percent) {
    if (!std::isnan(percent)) Store(scaleBkWidth_, std::clamp(percent, 0.0, 100.0));
}

void TMeter::Paint() {
    if (IsLoading()) return;
    MarkPainted();
    const meter::Dial dial = meter::Dial::Of(*this);
    if (dial.radius <= 0) return ClearToTransparent();
    TBitmap picture(Width(), Height());
    meter::PaintGauge(picture.Canvas(), *this, dial, lamps_);
    Canvas().Draw(0, 0, picture);
}

void TMeter::Loaded() {
    TGraphicControl::Loaded();
    value_ = Limited(value_);
    lamps_ = LampsOfForm();
    Paint();
}

// The lamps that the setters would leave on a new gauge given the form's values in the form's order. A value
// or a threshold that the range alone can have brought where it is was never set, and lights nothing.
meter::Lamps TMeter::LampsOfForm() const {
    const auto set = [this](double value, double start) { return value != Limited(start); };
    // A change of the range does not move the second needle's value.
    if (valueSec_ != kStartValue) return needleSec_.Visible() ? LampsOf(valueSec_) : meter::Lamps{};
    if (set(value_, kStartValue)) return needle_.Visible() ? LampsOf(value_) : meter::Lamps{};
    return {.low = set(thresholdLow_, kStartThresholdLow) && value_ <= thresholdLow_,
            .high = set(thresholdHigh_, kStartThresholdHigh) && value_ >= thresholdHigh_};
}

void meter::Register() {
    RegisterComponents<TMeter>(kPalettePage, "TMeter", "orv/controls/meter.h");
}

}  // namespace orv
