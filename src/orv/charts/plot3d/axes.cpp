#include <orv/charts/common/labelformat.h>
#include <orv/charts/common/scalelabels.h>
#include <orv/charts/plot3d/axes.h>
#include <orv/foundation/math1.h>
#include <orv/foundation/stringl.h>
#include <orv/runtime/arithmetic.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace orv::plot3d {
namespace {

constexpr int kFontSize = 8;
constexpr int kTickLength = 8;
constexpr int kZLabelIndent = 11;
constexpr std::size_t kLongestLabel = 14;

int CalcAutoDecPlaces(int decimals, long double span) {
    if (decimals != kAutoDecimals) return decimals;
    if (span >= 1e6 || span <= 1e-4) return kExponentForm;
    return span >= 100 ? 0 : 2 - Round(std::log(span) / 2.5);
}

std::string LabelOf(double value, long double span, int decimals, int exponentPlaces) {
    constexpr long double kRoundingNoise = 1e-14;
    constexpr long double kWideSpan = 100'000;
    // The sign or blank, "1." and "E+0000" stand around the places of the exponent form.
    constexpr int kExponentFrame = 9;
    if (std::abs(value) / span < kRoundingNoise) {
        if (span > kWideSpan) return decimals == 0 ? "0" : "0.0";
        value = 0;
    }
    const auto exponentForm = [&] { return strff(value, exponentPlaces + kExponentFrame, kExponentForm); };
    if (decimals < 0) return exponentForm();
    // Only decimals may be cut off, and never all the digits that tell the value from zero: without its
    // last digits or its exponent, a label is another number.
    const std::string label = strff(value, 1, decimals);
    const std::size_t leadingDigit = label.find_first_of("123456789");
    const bool onlyDecimalsLost = label.find('.') <= kLongestLabel && label.find('E') == std::string::npos &&
                                  (leadingDigit < kLongestLabel || leadingDigit == std::string::npos);
    if (label.size() <= kLongestLabel || onlyDecimalsLost) return label.substr(0, kLongestLabel);
    return exponentForm();
}

// The pixels of the low and the high end of an axis.
std::pair<TPoint, TPoint> EndsOf(TP3ScaleKind kind, const Projection& projection) {
    constexpr std::array kSides{cube::kXSide, cube::kYSide, cube::kZSide};
    const cube::Outline outline = projection.CubeOutline();
    const int corner = kind == p3skZ ? projection.RightmostCorner() : outline.front ^ cube::kZSide;
    return {outline.corners[corner & ~kSides[kind]], outline.corners[corner | kSides[kind]]};
}

// Where the tick and its label lie, seen from the point on the edge.
class TickLayout {
public:
    TickLayout(TP3ScaleKind kind, const View& view, int textHeight) : beside_(kind == p3skZ) {
        if (beside_) {
            tick_ = {kTickLength, 0};
            labelTop_ = -(textHeight / 2);
            return;
        }
        const bool down = view.tilt <= 90 || (view.tilt > 180 && view.tilt <= 270);
        tick_ = {0, down ? kTickLength : -kTickLength};
        labelTop_ = down ? kTickLength : -kTickLength - textHeight;

        // The steeper the edge, the further its labels move aside, away from the cube.
        const double turn = cube::Radians(view.turn);
        if (kind == p3skX) {
            lean_ = view.turn <= 90 || view.turn > 270 ? -std::sin(turn) : std::sin(turn);
        } else {
            lean_ = view.turn <= 180 ? std::cos(turn) : -std::cos(turn);
        }
        if (view.tilt > 180) lean_ = -lean_;
    }

    TPoint TickEnd() const { return tick_; }

    TPoint LabelCorner(int textWidth) const {
        const int half = textWidth / 2;
        return {beside_ ? kZLabelIndent : Round(lean_ * half) - half, labelTop_};
    }

private:
    bool beside_;
    TPoint tick_;
    int labelTop_ = 0;
    double lean_ = 0;
};

// Draws the ticks of an axis and gives the hook its say on each label, which it keeps for later.
void DrawTicks(TCanvas& canvas, TP3ScaleKind kind, const Axis& axis, const Projection& projection,
               const LabelHook& hook, TPoint corner, std::vector<WaitingLabel>& labels) {
    canvas.Font().SetSize(kFontSize);
    canvas.Font().SetColor(axis.color);
    canvas.Pen().SetColor(axis.color);
    canvas.Brush().SetStyle(bsClear);

    const auto [from, to] = EndsOf(kind, projection);
    const TickLayout layout(kind, projection.Seen(), canvas.TextHeight());
    TCanvas* target = &canvas;
    for (auto& [place, label] : TicksOf(axis)) {
        const TPoint at = from + TPoint{Round(place * (to.X - from.X)), Round(place * (to.Y - from.Y))};
        const TPoint end = at + layout.TickEnd();
        target->SetPenPos(at);
        target->LineTo(end.X, end.Y);
        if (hook) hook(target, kind, label, at);
        const TPoint topLeft = at + layout.LabelCorner(target->TextWidth(label));
        const TRect box{topLeft.X, topLeft.Y, topLeft.X + target->TextWidth(label),
                        topLeft.Y + target->TextHeight()};
        // The farther from the corner, the lower the rank: where labels crowd, it is at the corner, or where
        // an edge is seen end-on.
        const double distance = std::hypot(1.0 * at.X - corner.X, 1.0 * at.Y - corner.Y);
        labels.push_back({target, target->Font(), target->Brush(), std::move(label), box, -distance});
    }
}

}  // namespace

std::vector<Tick> TicksOf(const Axis& axis) {
    // In extended precision a step always advances, however close the bounds are.
    const long double low = axis.low;
    const long double high = axis.high;
    long double start = 0;
    long double step = 0;
    std::uint16_t minorSteps = 0;
    CalcScalePars(axis.minTicks, low, high, start, step, minorSteps);
    if (step == 0) return {};

    constexpr long double kStepsOfGrace = 0.001L;
    const long double span = std::abs(high - low);
    const int decimals = CalcAutoDecPlaces(axis.decimals, span);
    const int lastStep = Trunc((high - start) / step + kStepsOfGrace);
    std::vector<double> values;
    for (int k = 0; k <= lastStep; ++k) values.push_back(static_cast<double>(start + k * step));
    // Where the decimals would give neighbours the same label, they take the fewest more places that
    // tell them apart.
    const std::vector<std::string> labels =
        DistinctLabels(values, decimals, [span](double value, int places, int exponentPlaces) {
            return LabelOf(value, span, places, exponentPlaces);
        });
    std::vector<Tick> ticks;
    for (int k = 0; k <= lastStep; ++k) {
        ticks.push_back({static_cast<double>((start + k * step - low) / (high - low)), labels[k]});
    }
    return ticks;
}

LabelExtent LabelExtentOf(TCanvas& canvas, const std::array<Axis, 3>& axes) {
    canvas.Font().SetSize(kFontSize);
    LabelExtent extent;
    for (const Axis& axis : axes) {
        if (!axis.visible) continue;
        extent.height = canvas.TextHeight();
        for (const Tick& tick : TicksOf(axis))
            extent.width = std::max(extent.width, canvas.TextWidth(tick.label));
    }
    return extent;
}

void DrawAxes(TCanvas& canvas, const std::array<Axis, 3>& axes, const Projection& projection,
              const LabelHook& hook) {
    const cube::Outline outline = projection.CubeOutline();
    const TPoint corner = outline.corners[outline.front ^ cube::kZSide];
    std::vector<WaitingLabel> labels;
    for (const TP3ScaleKind kind : {p3skX, p3skY, p3skZ}) {
        if (axes[kind].visible) DrawTicks(canvas, kind, axes[kind], projection, hook, corner, labels);
    }
    // Side by side, two labels need a gap to read as two numbers; one above the other, the height of a line
    // leaves room enough.
    constexpr int kLabelGap = 3;
    WriteUncrowded(labels, kLabelGap);
}

}  // namespace orv::plot3d
